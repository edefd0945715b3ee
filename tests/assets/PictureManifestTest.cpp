#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureManifest.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::PictureManifest;

TEST(PictureManifestTest, ReadsGlyphsPngsAndTilesAndSkipsBrokenEntries) {
    engine::LogCapture log;
    PictureManifest manifest;
    const fs::path assets = "/game/assets";
    ASSERT_TRUE(manifest.AddFromText(R"({"pictures": {
        "bone": {"glyph": "🦴", "tile": "#F6C177"},
        "banner": {"png": "art/banner.png"},
        "puppy_head": {"svg": "puppies/head.svg"},
        "apple_tree": {"png": "map/apple_tree.SVG"},
        "drawn_bone": {"svg": "items/bone.svg", "glyph": "🦴", "tile": "#F6C177"},
        "png_and_svg": {"png": "x.png", "svg": "x.svg"},
        "see_through": {"glyph": "🫧", "tile": "#11223380"},
        "neither": {"tile": "#ffffff"},
        "bad_tile": {"glyph": "🐾", "tile": "orange"},
        "not_object": 7
    }})",
                                     assets, "test.json"));

    const auto* bone = manifest.Find("bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->glyph, "🦴");
    ASSERT_TRUE(bone->tile.has_value());
    EXPECT_NEAR(bone->tile->r, 0xF6 / 255.0f, 1e-4);
    EXPECT_NEAR(bone->tile->b, 0x77 / 255.0f, 1e-4);

    const auto* banner = manifest.Find("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->png, assets / "art/banner.png");
    EXPECT_FALSE(banner->tile.has_value());

    const auto* head = manifest.Find("puppy_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->svg, assets / "puppies/head.svg");
    EXPECT_TRUE(head->png.empty());
    EXPECT_TRUE(head->glyph.empty());

    // An SVG file given as "png" is still drawn as a vector.
    const auto* tree = manifest.Find("apple_tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->svg, assets / "map/apple_tree.SVG");
    EXPECT_TRUE(tree->png.empty());

    // A file picture keeps its glyph as the fallback drawn when the file cannot be read.
    const auto* drawnBone = manifest.Find("drawn_bone");
    ASSERT_NE(drawnBone, nullptr);
    EXPECT_EQ(drawnBone->svg, assets / "items/bone.svg");
    EXPECT_EQ(drawnBone->glyph, "🦴");
    EXPECT_TRUE(drawnBone->tile.has_value());

    ASSERT_NE(manifest.Find("see_through"), nullptr);
    EXPECT_NEAR(manifest.Find("see_through")->tile->a, 0x80 / 255.0f, 1e-4);

    // A picture is a glyph, a PNG or an SVG, never two files or none; a bad tile colour keeps
    // the picture.
    EXPECT_EQ(manifest.Find("png_and_svg"), nullptr);
    EXPECT_EQ(manifest.Find("neither"), nullptr);
    EXPECT_EQ(manifest.Find("not_object"), nullptr);
    ASSERT_NE(manifest.Find("bad_tile"), nullptr);
    EXPECT_FALSE(manifest.Find("bad_tile")->tile.has_value());
    EXPECT_EQ(manifest.Size(), 7u);
    EXPECT_TRUE(log.ContainsError("png_and_svg"));
    EXPECT_TRUE(log.ContainsError("neither"));
    EXPECT_TRUE(log.ContainsError("bad_tile"));
}

TEST(PictureManifestTest, FileNamesJoinTheAssetsFolderAsPathsDoAndTheirExtensionSaysSvg) {
    struct Case {
        const char* folder;
        const char* file;
        bool svg;
    };
    const Case cases[] = {
        {"/game/assets", "items/bone.svg", true},
        {"/game/assets/", "items/bone.Svg", true},
        {"assets", "map.v2/tree", false},
        {"/game/assets", "map.svg/tree.png", false},
        {"/game/assets", "items/.svg", false},
        {"/game/assets", "/elsewhere/art.svg", true},
        {"", "art.svg", true},
        {"/game/assets", "art.svgz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.file);
        PictureManifest manifest;
        const std::string text = std::string(R"({"pictures": {"p": {"png": ")") + c.file + "\"}}}";
        ASSERT_TRUE(manifest.AddFromText(text, c.folder, "t.json"));
        const auto* entry = manifest.Find("p");
        ASSERT_NE(entry, nullptr);
        const fs::path expected = fs::path(c.folder) / c.file;
        EXPECT_EQ((c.svg ? entry->svg : entry->png).native(), expected.native());
        EXPECT_TRUE((c.svg ? entry->png : entry->svg).empty());
    }
}

TEST(PictureManifestTest, ColourTexts) {
    struct Case {
        const char* text;
        bool valid;
        Color expected;
    };
    const Case cases[] = {
        {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
        {"ff8000", true, {1, 128 / 255.0f, 0, 1}},
        {"#00000000", true, {0, 0, 0, 0}},
        {"#FF80", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = PictureManifest::ParseColor(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_NEAR(parsed->r, c.expected.r, 1e-4) << c.text;
        EXPECT_NEAR(parsed->g, c.expected.g, 1e-4) << c.text;
        EXPECT_NEAR(parsed->b, c.expected.b, 1e-4) << c.text;
        EXPECT_NEAR(parsed->a, c.expected.a, 1e-4) << c.text;
    }
}

class PictureFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(WAGTIDE_BINARY_DIR) / "tests" / "assets" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "pictures");
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "pictures" / name) << text;
    }
    fs::path dir_;
};

TEST_F(PictureFolderTest, EveryJsonFileOfTheFolderLoadsAndABrokenOneLosesNothingElse) {
    Write("items.json", R"({"pictures": {"item_0": {"glyph": "🦴", "tile": "#F6C177"},
                                         "shared": {"glyph": "A"}}})");
    Write("ui.json", R"({"pictures": {"coin": {"glyph": "🪙"}, "shared": {"png": "b.png"}}})");
    Write("broken.json", R"({"pictures": {"gem": )");
    Write("notes.txt", "not a manifest");
    engine::LogCapture log;
    PictureManifest manifest = PictureManifest::LoadFromAssets(dir_);
    EXPECT_NE(manifest.Find("item_0"), nullptr);
    EXPECT_NE(manifest.Find("coin"), nullptr);
    EXPECT_EQ(manifest.Find("gem"), nullptr);
    EXPECT_TRUE(log.ContainsError("broken.json"));
    // Files load in name order: ui.json comes after items.json and wins.
    ASSERT_NE(manifest.Find("shared"), nullptr);
    EXPECT_EQ(manifest.Find("shared")->png, dir_ / "b.png");
}

TEST_F(PictureFolderTest, MissingFolderGivesAnEmptyManifestAndALogLine) {
    fs::remove_all(dir_ / "pictures");
    engine::LogCapture log;
    EXPECT_EQ(PictureManifest::LoadFromAssets(dir_).Size(), 0u);
    EXPECT_TRUE(log.ContainsError("picture folder"));
}

}  // namespace
