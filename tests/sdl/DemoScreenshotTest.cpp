#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "SdlTestDisplay.h"
#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/PixelImage.h"
#include "game/ui/Palette.h"
#include "game/ui/demo/DemoDirector.h"
#include "game/ui/demo/DemoScene.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using sdltest::Chroma;
using sdltest::InkBox;
using sdltest::Near;
using sdltest::Share;

// The kit's demo screen drawn by the SDL backend, on a manual clock so every run shows the same
// moment. The screenshots stay in the build tree: tests/sdl/demo.png and demo_shop.png.
class DemoScreenshotTest : public sdltest::SdlDisplayTest {
  protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        if (IsSkipped()) return;
        // The real assets, not the test's own.
        backend.reset();
        SdlSettings settings;
        settings.assetsDir = fs::path(WAGTIDE_SOURCE_DIR) / "assets";
        settings.vsync = false;
        backend = SdlBackend::Create(settings);
        ASSERT_NE(backend, nullptr);
        files = std::make_unique<Files>(fs::path(WAGTIDE_BINARY_DIR) / "tests" / "sdl" / "data",
                                        fs::path(WAGTIDE_SOURCE_DIR) / "content");
        engine = std::make_unique<Engine>(*backend, clock, clock, random, *files);
        const fs::path shipped = settings.assetsDir;
        Scenes().Register(0, "Demo", [shipped](Scene& s) { wagtide::BuildDemoScene(s, shipped); });
        Scenes().LoadScene(0);
        RunSeconds(0.1);
        director = Scenes().FindByName("Screen")->GetComponent<wagtide::DemoDirector>();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        engine.reset();
        SdlDisplayTest::TearDown();
    }
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.Advance(1.0 / 60);
            engine->Frame();
        }
    }
    PixelImage Shot(const std::string& name) {
        const fs::path path = OutputPath(name);
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return ReadPng(path);
    }
    // A mouse event into SDL's queue, as the window would deliver it.
    static void Mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&e);
    }
    static Rect ScreenRectOf(const std::string& name) {
        SceneObject* object = Scenes().FindByName(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->WorldRect() : Rect{};
    }

    ManualClock clock;
    SeededRandom random{7};
    std::unique_ptr<Files> files;
    std::unique_ptr<Engine> engine;
    wagtide::DemoDirector* director = nullptr;
};

TEST_F(DemoScreenshotTest, ItemTilesAreColouredAndTextSitsWhereTheLayoutPutsIt) {
    RunSeconds(5.0);  // the first tip is typed out
    const PixelImage shot = Shot("demo");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    // The background is the cream of the palette, away from the decorative blobs.
    EXPECT_TRUE(Near(shot.At(5, 500), wagtide::Palette::kBackground, 4));

    // The generator's emoji (a red and yellow gift) on its pink tile.
    const wagtide::DemoTile* generator = director->TileAt(3 + 7 * 4);
    ASSERT_NE(generator, nullptr);
    const Rect tile = generator->Object().WorldRect();
    EXPECT_NEAR(tile.w, 56, 3) << "112 canvas units at half scale";
    const float vivid =
        Share(shot, {tile.x + 8, tile.y + 8, tile.w - 16, tile.h - 16},
              [](std::uint32_t p) { return Chroma(p) > 110 && PixelRed(p) > PixelBlue(p) + 60; });
    EXPECT_GT(vivid, 0.10f) << "the emoji is drawn in colour";
    const std::uint32_t edge =
        shot.At(static_cast<int>(tile.x + 3), static_cast<int>(tile.Center().y));
    EXPECT_GT(PixelRed(edge), 220) << "the pink tile shows around the emoji";
    EXPECT_GT(PixelBlue(edge), 170);

    // The speech text starts at the label's top left and stays inside it.
    const Rect label = ScreenRectOf("PuppySpeech");
    const Rect ink = InkBox(shot, {label.x - 10, label.y - 10, label.w + 20, label.h + 20},
                            wagtide::Palette::kCardInset, 70);
    ASSERT_GT(ink.w, 50) << "the speech is drawn";
    EXPECT_NEAR(ink.x, label.x, 4);
    EXPECT_NEAR(ink.y, label.y, 9);
    EXPECT_LE(ink.x + ink.w, label.x + label.w + 1);
    EXPECT_GT(ink.h, 30) << "the tip wraps onto a second line";

    // The coin counter's amount is centred in its value area.
    const Rect value = ScreenRectOf("CoinCounter");
    const Rect digits =
        InkBox(shot, {value.x + value.w * 0.3f, value.y + 4, value.w * 0.45f, value.h - 8},
               wagtide::Palette::kCard, 90);
    EXPECT_GT(digits.w, 30);
    EXPECT_NEAR(digits.y + digits.h / 2, value.y + value.h / 2, 6);

    // White lettering on the green Play button.
    const Rect play = ScreenRectOf("PlayButton");
    const float white =
        Share(shot, {play.x + play.w * 0.4f, play.y + 8, play.w * 0.55f, play.h * 0.6f},
              [](std::uint32_t p) { return Near(p, Color::Hex(0xFFFFFF), 12); });
    EXPECT_GT(white, 0.05f);
}

TEST_F(DemoScreenshotTest, AMouseDragLiftsTheItemAndMergesItOnItsEqual) {
    const int from = 1 + 7 * 1, to = 2 + 7 * 1;
    ASSERT_EQ(director->TileAt(from)->level, director->TileAt(to)->level);
    const Vec2 start = director->cells[from]->WorldRect().Center();
    const Vec2 end = director->cells[to]->WorldRect().Center();
    const Vec2 lifted = start + (end - start) * 0.5f + Vec2{0, 30};
    Mouse(SDL_MOUSEBUTTONDOWN, start);
    RunSeconds(0.05);
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, start + (lifted - start) * (i / 10.0f));
        RunSeconds(1.0 / 60);
    }
    RunSeconds(0.3);
    const PixelImage drag = Shot("demo_drag");
    // The lifted tile is drawn at the pointer, above the board, a little larger than the rest.
    const SceneObject& tile =
        director->dragLayer->Child(0) ? *director->dragLayer->Child(0) : *director->dragLayer.Get();
    ASSERT_NE(&tile, director->dragLayer.Get()) << "the dragged tile sits in the drag layer";
    const Rect rect = tile.WorldRect();
    EXPECT_NEAR(rect.Center().x, lifted.x, 1.5f) << "the tile stays under the pointer";
    EXPECT_NEAR(rect.Center().y, lifted.y, 1.5f);
    EXPECT_GT(rect.w, 60) << "lifted tiles grow";
    const std::uint32_t under = drag.At(static_cast<int>(lifted.x), static_cast<int>(rect.y + 4));
    EXPECT_GT(PixelRed(under), PixelBlue(under)) << "the pink tile, not the cell below";
    for (int i = 1; i <= 5; ++i) {
        Mouse(SDL_MOUSEMOTION, lifted + (end - lifted) * (i / 5.0f));
        RunSeconds(1.0 / 60);
    }
    Mouse(SDL_MOUSEBUTTONUP, end);
    RunSeconds(0.6);
    EXPECT_EQ(director->TileAt(from), nullptr);
    ASSERT_NE(director->TileAt(to), nullptr);
    EXPECT_EQ(director->TileAt(to)->level, 1);
    Shot("demo_merged");
}

TEST_F(DemoScreenshotTest, ShopPopUpDimsTheScreenBehindIt) {
    RunSeconds(1.0);
    const PixelImage before = Shot("demo_before_shop");
    director->OpenShop();
    RunSeconds(0.8);
    const PixelImage shot = Shot("demo_shop");
    const Rect window = ScreenRectOf("Window");
    EXPECT_GT(window.w, 400);
    // Inside the window: white card around a cream inset; outside: darker than before.
    EXPECT_TRUE(Near(shot.At(static_cast<int>(window.x + 6), static_cast<int>(window.Center().y)),
                     Color::Hex(0xFFFFFF), 10));
    const std::uint32_t was = before.At(5, 500);
    const std::uint32_t now = shot.At(5, 500);
    EXPECT_LT(PixelRed(now) + 60, PixelRed(was)) << "the backdrop dims the screen";
    EXPECT_LT(PixelGreen(now) + 60, PixelGreen(was));
    const Rect title = ScreenRectOf("Title");
    const float letters =
        Share(shot, title, [](std::uint32_t p) { return Near(p, Color::Hex(0xFFFFFF), 12); });
    EXPECT_GT(letters, 0.05f) << "the ribbon title is written in white";
}

}  // namespace
