// The shipped SVG pictures (the puppies' parts, the thought cloud, every merge item, the map's and
// the store's art) rasterise with SDL2_image at their own size and at two and a half times it (at
// most the largest size the game draws), and are not blank.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/render/PictureManifest.h"

namespace {

namespace fs = std::filesystem;

// Share of pixels of the surface that are mostly opaque.
double OpaqueShare(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    int opaque = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixels[y * rgba->pitch + x * 4 + 3] > 200) ++opaque;
    const double share = double(opaque) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

TEST(PuppyArtTest, EveryShippedSvgPictureRasterisesAndIsNotBlank) {
    const auto manifest =
        engine::PictureManifest::LoadFromAssets(fs::path(WAGTIDE_SOURCE_DIR) / "assets");
    int checked = 0;
    for (const auto& [name, entry] : manifest.Entries()) {
        if (entry.svg.empty()) continue;
        const auto text = engine::Files::ReadText(entry.svg);
        ASSERT_TRUE(text) << name;
        for (float scale : {1.0f, 2.5f}) {
            SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
            SDL_Surface* own = IMG_LoadSizedSVG_RW(rw, 0, 0);
            SDL_RWclose(rw);
            ASSERT_NE(own, nullptr) << name << ": " << IMG_GetError();
            // Never larger than the game draws a picture (the map's tall backdrop included).
            const float fit = std::min({scale, 1024.0f / own->w, 1024.0f / own->h});
            const int w = static_cast<int>(own->w * fit);
            const int h = static_cast<int>(own->h * fit);
            SDL_FreeSurface(own);
            rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
            SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, 0);  // the height follows
            SDL_RWclose(rw);
            ASSERT_NE(sized, nullptr) << name;
            EXPECT_NEAR(sized->w, w, 1) << name;
            EXPECT_NEAR(sized->h, h, 1) << name;
            // Scattered litter and a soft glow cover little of their box by design.
            const bool sparse = name == "map_litter" || name == "store_glow";
            EXPECT_GT(OpaqueShare(sized), sparse ? 0.03 : 0.08) << name << " looks blank";
            SDL_FreeSurface(sized);
        }
        ++checked;
    }
    EXPECT_GE(checked, 26 + 141)
        << "five puppies of five parts, the thought cloud and the 141 items";
}

}  // namespace
