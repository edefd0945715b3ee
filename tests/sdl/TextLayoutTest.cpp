#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/TextLayout.h"

namespace {

using namespace engine;

// Fonts need SDL_ttf but no display.
class TextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        fonts_ = std::make_unique<FontLibrary>(std::string(WAGTIDE_SOURCE_DIR) + "/assets");
        if (!fonts_->Has(FontFace::Regular)) GTEST_SKIP() << "no text font installed";
    }
    std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(TextLayoutTest, WrappedLinesStayInsideTheWidth) {
    TextLayout layout(*fonts_);
    const std::vector<TextRun> runs = {{"Merge two equal toys to make ", Color{}, false, 1.0f},
                                       {"a better one", Color{}, true, 1.3f},
                                       {" and hand them to your puppy.", Color{}, false, 1.0f}};
    const Vec2 oneLine = [&] {
        layout.Run(runs.data(), 3, 30, 0, HorizontalAlign::Left);
        return layout.Size();
    }();
    // Every word fits a line of these widths.
    for (float width : {200.0f, 333.0f, 480.0f}) {
        layout.Run(runs.data(), 3, 30, width, HorizontalAlign::Left);
        EXPECT_LE(layout.Size().x, width + 0.5f) << width;
        EXPECT_GT(layout.Size().y, oneLine.y) << width;
        for (const TextPiece& piece : layout.Pieces()) {
            std::string text(runs[piece.run].text.substr(piece.begin, piece.length));
            text.erase(text.find_last_not_of(' ') + 1);
            EXPECT_LE(piece.x + layout.Width(piece.font, text), width + 0.5f)
                << "'" << text << "' at width " << width;
        }
    }
}

TEST_F(TextLayoutTest, LineBreaksAlignmentAndLeadingSpacesAfterAWrap) {
    TextLayout layout(*fonts_);
    const TextRun two{"Short\nA much longer line", Color{}, false, 1.0f};
    layout.Run(&two, 1, 24, 0, HorizontalAlign::Right);
    ASSERT_EQ(layout.Pieces().size(), 2u);
    const auto& pieces = layout.Pieces();
    EXPECT_GT(pieces[1].y, pieces[0].y);
    const float shortWidth = layout.Width(pieces[0].font, "Short");
    EXPECT_NEAR(pieces[0].x + shortWidth, layout.Size().x, 1.0f) << "right aligned";
    EXPECT_EQ(pieces[1].x, 0.0f);

    const TextRun spaced{"wordwordword      next", Color{}, false, 1.0f};
    const float wordWidth = layout.Width(fonts_->Get(FontFace::Regular, 24), "wordwordword");
    layout.Run(&spaced, 1, 24, wordWidth + 5, HorizontalAlign::Left);
    ASSERT_FALSE(layout.Pieces().empty());
    EXPECT_EQ(layout.Pieces().back().x, 0.0f) << "the wrapped line starts at its first word";
    EXPECT_NEAR(layout.Size().x, wordWidth, 1.0f) << "trailing spaces take no width";
}

TEST_F(TextLayoutTest, EmojiTheTextFontLacksComeFromTheEmojiFont) {
    if (!fonts_->Has(FontFace::Emoji)) GTEST_SKIP() << "no emoji font installed";
    TextLayout layout(*fonts_);
    struct Case {
        const char* text;
        int emojiPieces;
    };
    const Case cases[] = {
        {"Buy 50 gems", 0},
        {"Buy 💎 50", 1},
        {"x💎y", 1},                        // inside a word
        {"🐶🦴 yum", 1},               // neighbours share a piece
        {"Love ❤️", 1},                // asked for by the variation selector
        {"Family 👨‍👩‍👧", 1},  // joined sequence stays whole
        {"Grüße, Café", 0},                // accents are text
    };
    for (const Case& c : cases) {
        const TextRun run{c.text, Color{}, false, 1.0f};
        layout.Run(&run, 1, 32, 0, HorizontalAlign::Left);
        int emoji = 0;
        for (const TextPiece& p : layout.Pieces()) emoji += p.emoji ? 1 : 0;
        EXPECT_EQ(emoji, c.emojiPieces) << c.text;
    }
    const TextRun with{"Buy 💎 50", Color{}, false, 1.0f};
    const TextRun without{"Buy  50", Color{}, false, 1.0f};
    layout.Run(&with, 1, 32, 0, HorizontalAlign::Left);
    const Vec2 withSize = layout.Size();
    layout.Run(&without, 1, 32, 0, HorizontalAlign::Left);
    EXPECT_GT(withSize.x, layout.Size().x + 20) << "the emoji takes about a letter's height";
    EXPECT_LT(withSize.x, layout.Size().x + 50);
    EXPECT_EQ(withSize.y, layout.Size().y) << "emoji do not make the line taller";
}

TEST_F(TextLayoutTest, MeasurerScalesWithSizeAndRemembersResults) {
    SdlTextMeasurer measurer(*fonts_);
    const TextRun run{"Energy 100", Color{}, false, 1.0f};
    const Vec2 small = measurer.Measure(&run, 1, 20, 0);
    const Vec2 big = measurer.Measure(&run, 1, 40, 0);
    EXPECT_GT(small.x, 0);
    EXPECT_NEAR(big.x / small.x, 2.0f, 0.15f);
    EXPECT_EQ(measurer.Measure(&run, 1, 20, 0), small);
    const TextRun bold{"Energy 100", Color{}, true, 1.0f};
    EXPECT_GT(measurer.Measure(&bold, 1, 20, 0).x, small.x);
    EXPECT_EQ(measurer.Measure(&run, 1, 0, 0), Vec2{});
    const TextRun empty{"", Color{}, false, 1.0f};
    EXPECT_EQ(measurer.Measure(&empty, 1, 20, 0).x, 0.0f);
    EXPECT_GT(measurer.Measure(&empty, 1, 20, 0).y, 0.0f) << "an empty label is one line tall";
}

}  // namespace
