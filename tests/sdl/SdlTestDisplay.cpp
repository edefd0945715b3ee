#include "SdlTestDisplay.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/sdl/SdlTexture.h"

namespace sdltest {

using namespace engine;

void SdlDisplayTest::SetUp() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
        GTEST_SKIP() << "no display: run under xvfb-run (ctest does)";
    assets = fs::path(WAGTIDE_BINARY_DIR) / "tests" / "sdl" / "assets";
    fs::create_directories(assets / "pictures");
    std::ofstream(assets / "pictures" / "test.json") << R"({"pictures": {
        "dog_tile": {"glyph": "🐶", "tile": "#9AD0F5"},
        "gem": {"glyph": "💎"},
        "block": {"png": "block.png"},
        "ring": {"svg": "ring.svg"},
        "lost_ring": {"svg": "lost.svg", "glyph": "💎"}}})";
    // A red ring drawn small in its file: shown large it must be drawn from the vector.
    std::ofstream(assets / "ring.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        << R"(<circle cx="20" cy="20" r="16" fill="none" stroke="#E04040" stroke-width="4"/></svg>)";
    // A solid green PNG picture.
    SdlSurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(block.get(), nullptr, 0xff30c050u);
    IMG_SavePNG(block.get(), (assets / "block.png").string().c_str());

    SdlSettings settings;
    settings.assetsDir = assets;
    settings.vsync = false;
    settings.screenshotDir = OutputPath("keys").parent_path() / "keys";
    backend = SdlBackend::Create(settings);
    if (!backend) GTEST_SKIP() << "SDL cannot open a window on this display";
}

fs::path SdlDisplayTest::OutputPath(const std::string& name) {
    return fs::path(WAGTIDE_BINARY_DIR) / "tests" / "sdl" / (name + ".png");
}

PixelImage SdlDisplayTest::ReadPng(const fs::path& path) {
    SdlSurfacePtr surface(IMG_Load(path.string().c_str()));
    return ImageFromSurface(surface.get());
}

PixelImage SdlDisplayTest::PresentAndCapture(const DrawList& frame, const std::string& name,
                                             int frames) {
    for (int i = 0; i < frames; ++i) backend->Present(frame);
    const fs::path path = OutputPath(name);
    EXPECT_TRUE(backend->SaveScreenshot(path));
    return ReadPng(path);
}

int Chroma(std::uint32_t p) {
    const int r = PixelRed(p), g = PixelGreen(p), b = PixelBlue(p);
    // Grey gives 0, since its channels are equal; the block's green gives 192 - 48 = 144.
    return std::max({r, g, b}) - std::min({r, g, b});
}

bool Near(std::uint32_t p, Color c, int tolerance) {
    auto close = [&](int channel, float want) {
        // Channels are compared on the 0 to 255 scale: 0.5 becomes 128, so a tolerance of 6
        // accepts 122 to 134. Alpha is ignored.
        return std::abs(channel - static_cast<int>(std::lround(want * 255))) <= tolerance;
    };
    return close(PixelRed(p), c.r) && close(PixelGreen(p), c.g) && close(PixelBlue(p), c.b);
}

Rect InkBox(const PixelImage& image, Rect area, Color background, int tolerance) {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            if (Near(image.At(x, y), background, tolerance)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // No pixel differed from the background, so right kept its starting -1 and the box is empty.
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: ink from column 3 to 7 is 5 wide.
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

}  // namespace sdltest
