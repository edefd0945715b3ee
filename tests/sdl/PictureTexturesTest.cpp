// Manifest pictures become textures at the size they are shown: an SVG keeps only its text and
// the size it declares, never pixels drawn at its own size.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/PictureManifest.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PictureTextures.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;
using engine::PictureTextures;

class PictureTexturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run (ctest does)";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
        window_ = SDL_CreateWindow("pictures", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) GTEST_SKIP() << "no renderer: " << SDL_GetError();

        assets_ = fs::path(WAGTIDE_BINARY_DIR) / "tests" / "sdl" / "picture_textures";
        fs::create_directories(assets_ / "pictures");
        // A tall backdrop that declares a size far larger than it is drawn at.
        std::ofstream(assets_ / "backdrop.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="3250" )"
            << R"(viewBox="0 0 1600 13000"><rect width="1600" height="13000" fill="#8FD06E"/>)"
            << R"(</svg>)";
        // One that declares no size: its drawing's bounds are its size.
        std::ofstream(assets_ / "unsized.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect x="0" y="0" width="30" )"
            << R"(height="60" fill="#E04040"/></svg>)";
        engine::SdlSurfacePtr block(
            SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(block.get(), nullptr, 0xff30c050u);
        IMG_SavePNG(block.get(), (assets_ / "block.png").string().c_str());
        ASSERT_TRUE(manifest_.AddFromText(R"({"pictures": {
            "backdrop": {"png": "backdrop.svg"},
            "tile": {"svg": "backdrop.svg", "tile": "#9AD0F5"},
            "unsized": {"svg": "unsized.svg"},
            "block": {"png": "block.png"}}})",
                                          assets_, "test.json"));
        fonts_ = std::make_unique<engine::FontLibrary>(assets_);
        atlas_ = std::make_unique<engine::TextureAtlas>(renderer_);
        pictures_ = std::make_unique<PictureTextures>(*atlas_, *fonts_);
    }
    void TearDown() override {
        pictures_.reset();
        atlas_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const engine::PictureEntry& Entry(const char* name) {
        const engine::PictureEntry* entry = manifest_.Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    fs::path assets_;
    engine::PictureManifest manifest_;
    std::unique_ptr<engine::FontLibrary> fonts_;
    std::unique_ptr<engine::TextureAtlas> atlas_;
    std::unique_ptr<PictureTextures> pictures_;
};

TEST_F(PictureTexturesTest, AnSvgIsDrawnOnlyAtTheSizesItIsShown) {
    // Its size comes from the file, and nothing is drawn to learn it.
    const engine::Vec2 size = pictures_->SourceSize(Entry("backdrop"));
    EXPECT_FLOAT_EQ(size.x, 400);
    EXPECT_FLOAT_EQ(size.y, 3250);
    EXPECT_EQ(pictures_->SourcePixelBytes(), 0u);
    EXPECT_EQ(pictures_->TextureCount(), 0u);

    const engine::PictureTexture* drawn = pictures_->Get(Entry("backdrop"), 40, 324, 1);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->width, 40);
    EXPECT_EQ(drawn->height, 324);
    // Too tall for the atlas's pages: a texture of its own, of that size.
    EXPECT_EQ(atlas_->OwnTextures(), 1u);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(drawn->region.texture, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 324);
    // On a tile it takes the declared proportions; the tile is the size asked for.
    const engine::PictureTexture* tile = pictures_->Get(Entry("tile"), 64, 64, 1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->width, 64);
    // A piece of that size on an atlas page.
    const float side = static_cast<float>(atlas_->PageSide());
    EXPECT_FLOAT_EQ(tile->region.uv.w * side, 64);
    EXPECT_FLOAT_EQ(tile->region.uv.h * side, 64);
    EXPECT_EQ(atlas_->PageCount(), 1u);
    EXPECT_EQ(pictures_->SourcePixelBytes(), 0u);
    EXPECT_EQ(pictures_->TextureCount(), 2u);
}

TEST_F(PictureTexturesTest, AnSvgWithoutADeclaredSizeKeepsOnlyTheSizeItDrawsAt) {
    const engine::Vec2 size = pictures_->SourceSize(Entry("unsized"));
    EXPECT_GT(size.x, 0);
    EXPECT_NEAR(size.y / size.x, 2.0f, 0.1f);
    EXPECT_EQ(pictures_->SourcePixelBytes(), 0u);
    EXPECT_NE(pictures_->Get(Entry("unsized"), 20, 40, 1), nullptr);
}

TEST_F(PictureTexturesTest, APngKeepsItsPixelsToScaleFrom) {
    const engine::Vec2 size = pictures_->SourceSize(Entry("block"));
    EXPECT_FLOAT_EQ(size.x, 8);
    EXPECT_FLOAT_EQ(size.y, 4);
    EXPECT_EQ(pictures_->SourcePixelBytes(), 8u * 4u * 4u);
    const engine::PictureTexture* drawn = pictures_->Get(Entry("block"), 16, 8, 1);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->width, 16);
}

}  // namespace
