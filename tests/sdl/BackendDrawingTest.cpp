#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SdlTestDisplay.h"
#include "engine/core/Log.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/ShapeRaster.h"

namespace {

using namespace engine;
using sdltest::Chroma;
using sdltest::InkBox;
using sdltest::Near;
using sdltest::Share;

constexpr Color kBackground = Color::Hex(0xFDF3E7);
constexpr Color kInk = Color::Hex(0x3B2F4A);
constexpr Color kRed = Color::Hex(0xE05050);

DrawPicture Picture(std::string_view name, Rect rect) {
    DrawPicture p;
    p.picture = name;
    p.rect = rect;
    return p;
}

DrawText Text(const TextRun* run, Rect rect, HorizontalAlign h, std::uint64_t key) {
    DrawText t;
    t.runs = run;
    t.runCount = 1;
    t.rect = rect;
    t.fontSize = 40;
    t.hAlign = h;
    t.vAlign = VerticalAlign::Middle;
    t.cacheKey = key;
    t.revision = 1;
    return t;
}

class BackendDrawingTest : public sdltest::SdlDisplayTest {};

TEST_F(BackendDrawingTest, PanelsPicturesTextFillsAndClipsLandWhereTheyArePlaced) {
    const TextRun word{"Wagtide", kInk, true, 1.0f};
    DrawList frame;
    frame.clearColor = kBackground;
    DrawPanel panel;
    panel.rect = {40, 40, 200, 120};
    panel.radius = 24;
    panel.color = Color::Hex(0xFFFFFF);
    panel.shadowBlur = 16;
    panel.shadowOffset = {0, 8};
    panel.shadowColor = {0, 0, 0, 0.3f};
    frame.commands.push_back(panel);
    frame.commands.push_back(Picture("dog_tile", {300, 40, 120, 120}));
    frame.commands.push_back(Picture("gem", {440, 40, 80, 80}));
    frame.commands.push_back(Picture("block", {40, 200, 64, 64}));
    DrawPicture radial = Picture("block", {300, 200, 100, 100});
    radial.fill = FillMethod::Radial360;
    radial.fillAmount = 0.25f;
    frame.commands.push_back(radial);
    DrawPicture half = Picture("block", {420, 200, 100, 100});
    half.fill = FillMethod::Horizontal;
    half.fillAmount = 0.5f;
    frame.commands.push_back(half);
    frame.commands.push_back(Text(&word, {40, 560, 400, 60}, HorizontalAlign::Left, 1));
    frame.commands.push_back(Text(&word, {40, 640, 400, 60}, HorizontalAlign::Right, 2));
    frame.commands.push_back(PushClip{{40, 780, 100, 40}});
    DrawPanel wide;
    wide.rect = {0, 760, 540, 100};
    wide.color = kRed;
    frame.commands.push_back(wide);
    frame.commands.push_back(PopClip{});
    frame.commands.push_back(Picture("no_such_picture", {0, 0, 10, 10}));
    const TextRun emoji{"Gems 💎", kInk, true, 1.0f};
    frame.commands.push_back(Text(&emoji, {300, 860, 220, 60}, HorizontalAlign::Left, 3));

    LogCapture log;
    const PixelImage shot = PresentAndCapture(frame, "drawing");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    // Panel: white inside, rounded corner shows the background, soft shadow below it only.
    EXPECT_TRUE(Near(shot.At(140, 100), Color::Hex(0xFFFFFF)));
    EXPECT_FALSE(Near(shot.At(41, 41), Color::Hex(0xFFFFFF), 20)) << "corner is rounded";
    const std::uint32_t below = shot.At(140, 166);
    EXPECT_LT(PixelRed(below) + 8, static_cast<int>(kBackground.r * 255)) << "shadow below";
    EXPECT_TRUE(Near(shot.At(270, 100), kBackground, 2)) << "shadow stays close";

    // Item tile: the tile's blue around the edge, the dog's warm colours inside.
    const Rect tile{300, 40, 120, 120};
    EXPECT_GT(PixelBlue(shot.At(305, 100)), PixelRed(shot.At(305, 100)) + 30);
    const float warm = Share(shot, {tile.x + 20, tile.y + 20, 80, 80}, [](std::uint32_t p) {
        return PixelRed(p) > PixelBlue(p) + 40 && Chroma(p) > 40;
    });
    EXPECT_GT(warm, 0.08f) << "the emoji is drawn in colour";
    const float gemColour = Share(shot, {450, 50, 60, 60},
                                  [](std::uint32_t p) { return PixelBlue(p) > PixelRed(p) + 30; });
    EXPECT_GT(gemColour, 0.15f) << "a glyph picture without a tile is drawn in colour";

    // PNG picture and fills.
    const Color green = Color::Hex(0x30C050);
    EXPECT_TRUE(Near(shot.At(72, 232), green, 8));
    EXPECT_TRUE(Near(shot.At(375, 225), green, 8)) << "radial fill covers the first quarter";
    EXPECT_TRUE(Near(shot.At(325, 275), kBackground, 4));
    EXPECT_TRUE(Near(shot.At(325, 225), kBackground, 4)) << "radial fill runs clockwise";
    EXPECT_TRUE(Near(shot.At(440, 250), green, 8));
    EXPECT_TRUE(Near(shot.At(500, 250), kBackground, 4)) << "horizontal fill stops at half";

    // Text: left aligned starts at the rect's left, right aligned ends at its right, both
    // centred vertically.
    const Rect left = InkBox(shot, {0, 550, 540, 80}, kBackground);
    ASSERT_GT(left.w, 100);
    EXPECT_NEAR(left.x, 40, 6);
    EXPECT_NEAR(left.y + left.h / 2, 590, 8);
    const Rect right = InkBox(shot, {0, 630, 540, 80}, kBackground);
    EXPECT_NEAR(right.x + right.w, 440, 6);
    EXPECT_NEAR(right.w, left.w, 2);

    // Clip: only the clipped part of the wide panel is drawn.
    EXPECT_TRUE(Near(shot.At(90, 800), kRed, 4));
    EXPECT_TRUE(Near(shot.At(200, 800), kBackground, 2));
    EXPECT_TRUE(Near(shot.At(90, 770), kBackground, 2));

    EXPECT_TRUE(log.ContainsError("no_such_picture"));

    // An emoji inside text is drawn in colour after the word.
    const float blue = Share(shot, {300, 860, 220, 60},
                             [](std::uint32_t p) { return PixelBlue(p) > PixelRed(p) + 60; });
    EXPECT_GT(blue, 0.02f);
}

TEST_F(BackendDrawingTest, PositiveRotationTurnsCounterClockwise) {
    DrawList frame;
    frame.clearColor = kBackground;
    DrawPanel bar;
    bar.rect = {170, 460, 200, 40};  // centred at (270, 480)
    bar.color = kRed;
    bar.rotationDegrees = 45;
    frame.commands.push_back(bar);
    const PixelImage shot = PresentAndCapture(frame, "rotation");
    // Counter-clockwise, the bar's right end rises: up and right of the centre is red, down and
    // right is not.
    EXPECT_TRUE(Near(shot.At(320, 430), kRed, 6));
    EXPECT_TRUE(Near(shot.At(320, 530), kBackground, 6));
}

TEST_F(BackendDrawingTest, FlatPanelsFillTheirWholeRectInTheirColourOutToTheEdges) {
    DrawList frame;
    frame.clearColor = kBackground;
    DrawPanel solid;
    solid.rect = {40, 40, 200, 120};
    solid.color = kRed;
    frame.commands.push_back(solid);
    DrawPanel veil = solid;
    veil.rect = {300, 40, 200, 120};
    veil.color = {0, 0, 0, 0.5f};
    frame.commands.push_back(veil);
    const PixelImage shot = PresentAndCapture(frame, "flat");
    int wrong = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 240; ++x) wrong += !Near(shot.At(x, y), kRed, 1);
    EXPECT_EQ(wrong, 0) << "an opaque flat panel, corners and edges included";
    const Color half{kBackground.r * 0.5f, kBackground.g * 0.5f, kBackground.b * 0.5f, 1};
    for (const auto& [x, y] : {std::pair{300, 40}, {499, 159}, {400, 100}})
        EXPECT_TRUE(Near(shot.At(x, y), half, 2)) << x << "," << y;
    EXPECT_TRUE(Near(shot.At(39, 100), kBackground, 1));
    EXPECT_TRUE(Near(shot.At(240, 100), kBackground, 1));
}

// Shapes are kept as a quarter and mirrored when drawn: at their own size a rounded square, a
// ring and a shadow land texel for texel as the whole shape would, and stretched wider, each
// column of the middle is the shape's middle column.
TEST_F(BackendDrawingTest, MirroredShapesDrawAsTheWholeShapeWould) {
    constexpr int r = 24;
    constexpr int side = 2 * r + 2;
    constexpr int blur = 10;
    DrawList frame;
    frame.clearColor = kBackground;
    DrawPanel body;
    body.rect = {40, 40, side, side};
    body.radius = r;
    body.color = kRed;
    frame.commands.push_back(body);
    DrawPanel ring;
    ring.rect = {140, 40, side, side};
    ring.radius = r;
    ring.color = {0, 0, 0, 0};
    ring.outlineWidth = 3;
    ring.outlineColor = kInk;
    frame.commands.push_back(ring);
    DrawPanel shadow;
    shadow.rect = {260, 60, side, side};
    shadow.radius = r;
    shadow.color = {0, 0, 0, 0};
    shadow.shadowBlur = blur;
    shadow.shadowColor = {0, 0, 0, 1};
    frame.commands.push_back(shadow);
    DrawPanel wide = body;
    wide.rect = {40, 200, side + 61, side};
    frame.commands.push_back(wide);
    const PixelImage shot = PresentAndCapture(frame, "mirrored_shapes");

    const auto over = [](Color c, float a) {
        return Color{kBackground.r + (c.r - kBackground.r) * a,
                     kBackground.g + (c.g - kBackground.g) * a,
                     kBackground.b + (c.b - kBackground.b) * a, 1};
    };
    struct Case {
        const char* name;
        PixelImage shape;
        int x, y;
        Color color;
    };
    const Case cases[] = {
        {"rounded square", ShapeRaster::RoundedSquare(r), 40, 40, kRed},
        {"ring", ShapeRaster::RoundedRing(r, 3), 140, 40, kInk},
        {"shadow", ShapeRaster::SoftShadow(r, blur), 260 - blur, 60 - blur, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        int wrong = 0;
        for (int y = 0; y < c.shape.height; ++y)
            for (int x = 0; x < c.shape.width; ++x) {
                const float a = PixelAlpha(c.shape.At(x, y)) / 255.0f;
                wrong += !Near(shot.At(c.x + x, c.y + y), over(c.color, a), 2);
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
    const PixelImage& square = cases[0].shape;
    int wrong = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side + 61; ++x) {
            const int from = x <= r ? x : x >= 61 + r + 1 ? x - 61 : r;
            const float a = PixelAlpha(square.At(from, y)) / 255.0f;
            wrong += !Near(shot.At(40 + x, 200 + y), over(kRed, a), 2);
        }
    EXPECT_EQ(wrong, 0) << "stretched";
}

TEST_F(BackendDrawingTest, TextIsRenderedAgainOnlyWhenItChanges) {
    const TextRun run{"Coins 1250", kInk, false, 1.0f};
    DrawList frame;
    frame.commands.push_back(Text(&run, {40, 40, 400, 60}, HorizontalAlign::Center, 7));
    frame.commands.push_back(Text(&run, {40, 140, 400, 60}, HorizontalAlign::Center, 0));
    backend->Present(frame);
    const auto first = backend->TextRenders();
    EXPECT_EQ(first, 2u);
    for (int i = 0; i < 5; ++i) backend->Present(frame);
    EXPECT_EQ(backend->TextRenders(), first) << "steady frames render no text";

    std::get<DrawText>(frame.commands[0]).revision = 2;
    backend->Present(frame);
    backend->Present(frame);
    EXPECT_EQ(backend->TextRenders(), first + 1) << "a new revision renders once";

    // A size that keeps changing is drawn scaled; once it holds it is rendered crisp once.
    for (int i = 1; i <= 6; ++i) {
        std::get<DrawText>(frame.commands[0]).fontSize = 40 + i * 2.5f;
        backend->Present(frame);
    }
    EXPECT_EQ(backend->TextRenders(), first + 1);
    backend->Present(frame);
    backend->Present(frame);
    backend->Present(frame);
    EXPECT_EQ(backend->TextRenders(), first + 2);
}

TEST_F(BackendDrawingTest, ScreenshotNeedsAFrame) {
    LogCapture log;
    EXPECT_FALSE(backend->SaveScreenshot(OutputPath("never")));
    EXPECT_TRUE(log.ContainsError("no frame"));
    DrawList frame;
    frame.clearColor = kRed;
    const PixelImage shot = PresentAndCapture(frame, "plain");
    ASSERT_FALSE(shot.Empty());
    EXPECT_TRUE(Near(shot.At(10, 10), kRed, 2));
    EXPECT_EQ(PixelAlpha(shot.At(10, 10)), 255);
}

TEST_F(BackendDrawingTest, AnSvgPictureIsDrawnFromItsVectorAtTheSizeItIsShown) {
    DrawList frame;
    frame.clearColor = Color::Hex(0xFFFFFF);
    frame.commands.push_back(Picture("ring", {70, 200, 400, 400}));
    LogCapture log;
    const PixelImage shot = PresentAndCapture(frame, "svg_ring");
    EXPECT_FALSE(log.ContainsError("picture"));
    // Along the middle row the ring's stroke (40 px at this size) is solid red, and its edges
    // go from white to red within a few pixels, as a vector drawn at this size does.
    const int y = 400;
    int red = 0;
    int between = 0;
    for (int x = 70; x < 270; ++x) {
        const std::uint32_t p = shot.At(x, y);
        if (sdltest::Near(p, Color::Hex(0xE04040), 24))
            ++red;
        else if (!sdltest::Near(p, Color::Hex(0xFFFFFF), 24))
            ++between;
    }
    EXPECT_GE(red, 30);
    EXPECT_LE(between, 6);
}

TEST_F(BackendDrawingTest, AFilePictureThatCannotBeReadIsDrawnAsTheGlyphItKeeps) {
    DrawList frame;
    frame.clearColor = Color::Hex(0xFFFFFF);
    frame.commands.push_back(Picture("lost_ring", {100, 100, 200, 200}));
    LogCapture log;
    const PixelImage shot = PresentAndCapture(frame, "lost_svg_glyph");
    EXPECT_TRUE(log.ContainsError("lost.svg"));
    // The gem glyph is blue and fills a good part of the box.
    const float blue = Share(shot, {100, 100, 200, 200}, [](std::uint32_t p) {
        return Chroma(p) > 60 && (p & 0xffu) > ((p >> 16) & 0xffu);
    });
    EXPECT_GT(blue, 0.15f);
}

}  // namespace
