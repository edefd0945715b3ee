#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PictureManifest;

// How the SDL backend opens its window. The size is in window units (points); on a high-DPI
// screen the drawable has more pixels and the game draws at the full resolution.
struct SdlSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // no visible window (benchmarks)
    std::string title = "Wagtide";
    std::filesystem::path assetsDir;      // pictures/, sounds/, fonts.json
    std::filesystem::path screenshotDir;  // where F12 writes; empty: the working folder
    // Every frame drawn into an off-screen canvas and then shown, so that the last frame can be
    // written to PNG whenever asked (scripts' and tests' screenshots). Off, frames go straight to
    // the window, which spares the graphics driver a whole-screen copy, and a program to build
    // before the first frame; the screenshot key then writes the frame after it is pressed.
    bool framesToPng = true;
    // The pictures the game already read; empty: read from assetsDir/pictures.
    std::shared_ptr<const PictureManifest> pictures;
};

}  // namespace engine
