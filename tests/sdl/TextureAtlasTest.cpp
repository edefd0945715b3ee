// The texture atlas on a real renderer: a piece draws exactly as a texture of its own would, flat
// colour from a page's white spot matches untextured geometry, full pages and large pieces fall
// back to textures of their own, and room given back is reused without the pages filling up.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TextureAtlas.h"

namespace {

using engine::AtlasPiece;
using engine::PixelImage;
using engine::TextureAtlas;
using engine::TextureRegion;

constexpr int kCanvas = 160;

class TextureAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run (ctest does)";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow("atlas", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        if (window_)
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_ && window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) GTEST_SKIP() << "no renderer: " << SDL_GetError();
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kCanvas, kCanvas);
        if (!canvas_) GTEST_SKIP() << "no render target: " << SDL_GetError();
    }
    void TearDown() override {
        if (canvas_) SDL_DestroyTexture(canvas_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The region drawn as a quad at (x, y, w, h) in `color` over a grey canvas, read back.
    PixelImage Draw(const TextureRegion& region, float x, float y, float w, float h,
                    SDL_Color color = {255, 255, 255, 255}) {
        SDL_SetRenderTarget(renderer_, canvas_);
        SDL_SetRenderDrawColor(renderer_, 90, 100, 110, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2 uv = region.Map({corners[i][0], corners[i][1]});
            v[i].position = {x + corners[i][0] * w, y + corners[i][1] * h};
            v[i].color = color;
            v[i].tex_coord = {uv.x, uv.y};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, region.texture, v, 4, indices, 6);
        PixelImage out(kCanvas, kCanvas);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(),
                             kCanvas * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        return out;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
};

int LargestDifference(const PixelImage& a, const PixelImage& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16, 24}) {
            const int d = static_cast<int>((a.pixels[i] >> shift) & 255u) -
                          static_cast<int>((b.pixels[i] >> shift) & 255u);
            largest = std::max(largest, std::abs(d));
        }
    return largest;
}

// A picture whose edge pixels differ from their inner neighbours, half transparent in places.
PixelImage Sample(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            image.At(x, y) = edge ? 0xff2040e0u
                                  : engine::PackPixel(x / float(w), y / float(h), 0.3f,
                                                      (x + y) % 3 ? 1.0f : 0.4f);
        }
    return image;
}

PixelImage Solid(int w, int h, std::uint32_t pixel) {
    PixelImage image(w, h);
    std::fill(image.pixels.begin(), image.pixels.end(), pixel);
    return image;
}

TEST_F(TextureAtlasTest, APieceDrawsAsATextureOfItsOwnWouldAtAnyScale) {
    TextureAtlas atlas(renderer_, {256, 128, 2});
    // Loud neighbours on every side: any texel read past the piece's edge would show.
    std::vector<AtlasPiece> neighbours;
    for (int i = 0; i < 3; ++i) neighbours.push_back(atlas.Add(Solid(20, 20, 0xffff0000u)));
    AtlasPiece piece = atlas.Add(Sample(37, 23));
    for (int i = 0; i < 3; ++i) neighbours.push_back(atlas.Add(Solid(40, 9, 0xff00ff00u)));
    ASSERT_TRUE(piece.OnPage());
    ASSERT_EQ(atlas.PageCount(), 1u);
    engine::SdlTexturePtr own = engine::UploadTexture(renderer_, Sample(37, 23));
    ASSERT_TRUE(own);
    const TextureRegion alone{own.get(), {0, 0, 1, 1}};
    struct Placement {
        float x, y, w, h;
    };
    for (const Placement& p : {Placement{10, 10, 37, 23}, Placement{5.5f, 7.25f, 120, 71},
                               Placement{30.3f, 40.6f, 22, 13}, Placement{2, 3, 150, 9}}) {
        SCOPED_TRACE(testing::Message() << p.w << "x" << p.h << " at " << p.x << "," << p.y);
        EXPECT_LE(LargestDifference(Draw(piece.Region(), p.x, p.y, p.w, p.h),
                                    Draw(alone, p.x, p.y, p.w, p.h)),
                  2);
    }
}

TEST_F(TextureAtlasTest, FlatColourFromTheWhiteSpotMatchesUntexturedGeometry) {
    TextureAtlas atlas(renderer_, {256, 128, 2});
    AtlasPiece other = atlas.Add(Sample(30, 30));
    const TextureRegion blank = atlas.Blank(other.Texture());
    ASSERT_EQ(blank.texture, other.Texture());
    for (SDL_Color color :
         {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 40, 90, 128}, SDL_Color{3, 250, 17, 7}}) {
        EXPECT_LE(LargestDifference(Draw(blank, 12.5f, 20, 100, 61, color),
                                    Draw({nullptr, {0, 0, 1, 1}}, 12.5f, 20, 100, 61, color)),
                  1);
    }
}

TEST_F(TextureAtlasTest, LargePiecesAndPiecesFindingThePagesFullGetTexturesOfTheirOwn) {
    TextureAtlas atlas(renderer_, {128, 64, 2});
    AtlasPiece large = atlas.Add(Sample(65, 10));
    ASSERT_TRUE(large);
    EXPECT_FALSE(large.OnPage());
    EXPECT_EQ(atlas.OwnTextures(), 1u);
    // Four 60 × 60 pieces (62 with their border) fill a 128 page; two pages take eight.
    std::vector<AtlasPiece> pieces;
    for (int i = 0; i < 11; ++i) {
        pieces.push_back(atlas.Add(Solid(60, 60, 0xff808080u)));
        ASSERT_TRUE(pieces.back()) << i;
        EXPECT_EQ(pieces.back().Width(), 60);
    }
    EXPECT_EQ(atlas.PageCount(), 2u);
    EXPECT_EQ(atlas.PiecesOnPage(0) + atlas.PiecesOnPage(1), 8);
    EXPECT_EQ(atlas.OwnTextures(), 4u);

    // Everything dropped: the room comes back at the next frame, and Trim keeps one page.
    pieces.clear();
    large = AtlasPiece{};
    EXPECT_EQ(atlas.PiecesOnPage(0), 4);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.OwnTextures(), 0u);
    EXPECT_EQ(atlas.PiecesOnPage(0), 0);
    atlas.Trim();
    EXPECT_EQ(atlas.PageCount(), 1u);
    atlas.Reset();
    EXPECT_EQ(atlas.PageCount(), 0u);
    EXPECT_TRUE(atlas.Add(Sample(10, 10)).OnPage());
}

// Room given back is not drawn over in the frame it was given back in (a quad of this frame may
// still show it), and is reused from the next: labels changing every frame never fill a page.
TEST_F(TextureAtlasTest, RoomGivenBackIsReusedFromTheNextFrameOnly) {
    TextureAtlas atlas(renderer_, {256, 128, 3});
    auto same = [](engine::Rect a, engine::Rect b) { return a.x == b.x && a.y == b.y; };
    AtlasPiece first = atlas.Add(Solid(50, 20, 0xffffffffu));
    const engine::Rect was = first.Region().uv;
    first = AtlasPiece{};
    const AtlasPiece sameFrame = atlas.Add(Solid(50, 20, 0xff000000u));
    EXPECT_FALSE(same(sameFrame.Region().uv, was));
    atlas.BeginFrame();
    const AtlasPiece nextFrame = atlas.Add(Solid(50, 20, 0xff000000u));
    EXPECT_TRUE(same(nextFrame.Region().uv, was));

    std::mt19937 random(3);
    std::vector<AtlasPiece> labels(20);
    for (int frame = 0; frame < 3000; ++frame) {
        atlas.BeginFrame();
        AtlasPiece& label = labels[random() % labels.size()];
        label = atlas.Add(Solid(20 + static_cast<int>(random() % 50),
                                10 + static_cast<int>(random() % 10), 0xff123456u));
        ASSERT_TRUE(label.OnPage()) << "frame " << frame;
    }
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.OwnTextures(), 0u);
}

}  // namespace
