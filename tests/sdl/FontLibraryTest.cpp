// Fonts are mapped when first drawn with, and faces naming the same file share one mapping.

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/FontLibrary.h"

namespace {

namespace fs = std::filesystem;
using engine::FontFace;
using engine::FontLibrary;

const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::is_regular_file(kDejaVu)) GTEST_SKIP() << "no DejaVu font installed";
        ASSERT_EQ(TTF_Init(), 0);
        assets_ = fs::path(WAGTIDE_BINARY_DIR) / "tests" / "sdl" / "font_library";
        fs::create_directories(assets_);
    }
    void TearDown() override { TTF_Quit(); }
    void WriteManifest(const std::string& json) { std::ofstream(assets_ / "fonts.json") << json; }

    fs::path assets_;
};

TEST_F(FontLibraryTest, FacesAreMappedWhenFirstUsedAndShareTheirFile) {
    WriteManifest(R"({"fonts": {"regular": ")" + kDejaVu.string() + R"(",
        "fallback": ")" +
                  kDejaVu.string() + R"("}})");
    FontLibrary fonts(assets_);
    EXPECT_EQ(fonts.MappedCount(), 0u);
    ASSERT_NE(fonts.Get(FontFace::Regular, 20), nullptr);
    EXPECT_EQ(fonts.MappedCount(), 1u);
    ASSERT_NE(fonts.Get(FontFace::Fallback, 20), nullptr);
    EXPECT_EQ(fonts.MappedCount(), 1u);
}

}  // namespace
