#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlBackend.h"

namespace sdltest {

namespace fs = std::filesystem;

// A real SDL window (under xvfb-run in CI) with a small asset folder of its own. Cases skip with
// a message when no display can be opened. Screenshots go to the build tree, tests/sdl/.
class SdlDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { backend.reset(); }

    // Presents the frame `frames` times and reads back what is on screen.
    engine::PixelImage PresentAndCapture(const engine::DrawList& frame, const std::string& name,
                                         int frames = 1);
    static fs::path OutputPath(const std::string& name);
    static engine::PixelImage ReadPng(const fs::path& path);

    fs::path assets;
    std::unique_ptr<engine::SdlBackend> backend;
};

// Pixel checks.
int Chroma(std::uint32_t p);
bool Near(std::uint32_t p, engine::Color c, int tolerance = 6);
// Bounding box of the pixels inside `area` that differ from `background` by more than tolerance.
engine::Rect InkBox(const engine::PixelImage& image, engine::Rect area, engine::Color background,
                    int tolerance = 40);
// Share of the pixels of `area` for which the test holds.
template <class Test>
float Share(const engine::PixelImage& image, engine::Rect area, Test test) {
    int hits = 0, all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            ++all;
            hits += test(image.At(x, y)) ? 1 : 0;
        }
    return all ? static_cast<float>(hits) / all : 0.0f;
}

}  // namespace sdltest
