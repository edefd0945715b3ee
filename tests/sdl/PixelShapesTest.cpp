#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/MixerLevels.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/ShapeRaster.h"

namespace {

using namespace engine;

TEST(PixelImageTest, DownscaleWeighsByAlphaSoTransparentPixelsDoNotDarkenEdges) {
    PixelImage source(2, 1);
    source.At(0, 0) = PackPixel(1, 0, 0, 1);  // opaque red
    source.At(1, 0) = 0;                      // transparent black
    const PixelImage small = ResizeArea(source, 1, 1);
    EXPECT_EQ(PixelRed(small.At(0, 0)), 255);
    EXPECT_EQ(PixelGreen(small.At(0, 0)), 0);
    EXPECT_NEAR(PixelAlpha(small.At(0, 0)), 128, 1);
}

TEST(PixelImageTest, DownscaleAveragesWholeAreas) {
    PixelImage source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.At(x, y) = PackPixel(x < 2 ? 1.0f : 0.0f, 0, 0, 1);
    const PixelImage out = ResizeArea(source, 2, 2);
    EXPECT_EQ(PixelRed(out.At(0, 1)), 255);
    EXPECT_EQ(PixelRed(out.At(1, 1)), 0);
    // A non-integer ratio keeps the average.
    const PixelImage odd = ResizeArea(source, 3, 3);
    EXPECT_NEAR(PixelRed(odd.At(1, 1)), 128, 2);
    EXPECT_EQ(PixelAlpha(odd.At(1, 1)), 255);
}

TEST(PixelImageTest, BlendOverKeepsStraightColourAndCutsAtTheBorder) {
    PixelImage dst(4, 4);  // transparent
    PixelImage src(3, 3);
    for (auto& p : src.pixels) p = PackPixel(0, 0, 1, 0.5f);
    BlendOver(dst, src, 2, 2);  // only the top-left 2 × 2 of src lands
    EXPECT_EQ(dst.At(1, 1), 0u);
    EXPECT_EQ(PixelBlue(dst.At(3, 3)), 255) << "no dark fringe over transparent pixels";
    EXPECT_NEAR(PixelAlpha(dst.At(3, 3)), 128, 1);
    BlendOver(dst, src, -5, -5);  // entirely outside: nothing happens
    BlendOver(dst, src, 2, 2);
    EXPECT_NEAR(PixelAlpha(dst.At(3, 3)), 191, 1);  // 0.5 over 0.5
}

TEST(ShapeRasterTest, RoundedSquareIsOpaqueInsideAndCutAtTheCorners) {
    const PixelImage square = ShapeRaster::RoundedSquare(10);
    ASSERT_EQ(square.width, 22);
    EXPECT_EQ(PixelAlpha(square.At(0, 0)), 0);
    EXPECT_EQ(PixelAlpha(square.At(11, 11)), 255);
    EXPECT_EQ(PixelAlpha(square.At(0, 11)), 255) << "straight edges reach the texture border";
    int partial = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const int a = PixelAlpha(square.At(x, y));
            partial += a > 0 && a < 255 ? 1 : 0;
        }
    EXPECT_GE(partial, 10) << "the curve is anti-aliased";
}

TEST(ShapeRasterTest, RoundedSquaresWorkedOutByQuartersMatchEveryPixelWorkedOutAlone) {
    for (int radius : {1, 2, 6, 33, 140, 190, 256}) {
        const PixelImage square = ShapeRaster::RoundedSquare(radius);
        const float size = static_cast<float>(square.width);
        int wrong = 0;
        for (int y = 0; y < square.height; ++y)
            for (int x = 0; x < square.width; ++x) {
                const float d = ShapeRaster::RoundedBoxDistance({x + 0.5f, y + 0.5f},
                                                                {0, 0, size, size}, radius);
                wrong += square.At(x, y) != PackPixel(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
        EXPECT_EQ(wrong, 0) << "radius " << radius;
    }
}

TEST(ShapeRasterTest, RingIsHollowAndShadowFadesOutwards) {
    const PixelImage ring = ShapeRaster::RoundedRing(12, 3);
    EXPECT_EQ(PixelAlpha(ring.At(13, 13)), 0);
    EXPECT_EQ(PixelAlpha(ring.At(1, 13)), 255);

    const PixelImage shadow = ShapeRaster::SoftShadow(8, 10);
    const int mid = shadow.height / 2;
    int previous = 256;
    for (int x = shadow.width / 2; x >= 0; --x) {
        const int a = PixelAlpha(shadow.At(x, mid));
        EXPECT_LE(a, previous) << "at x=" << x;
        previous = a;
    }
    EXPECT_LT(PixelAlpha(shadow.At(0, mid)), 10);
    EXPECT_GT(PixelAlpha(shadow.At(shadow.width / 2, mid)), 245);
}

TEST(ShapeRasterTest, ItemTileHasItsColourAndADarkerLip) {
    const Color blue = Color::Hex(0x6FA8DC);
    const PixelImage tile = ShapeRaster::ItemTile(100, 100, blue);
    const std::uint32_t face = tile.At(50, 50);
    const std::uint32_t lip = tile.At(50, 98);
    EXPECT_EQ(PixelAlpha(tile.At(0, 0)), 0);
    EXPECT_NEAR(PixelBlue(face), 0xDC, 24);
    EXPECT_GT(PixelBlue(face), PixelRed(face));
    EXPECT_LT(PixelBlue(lip) + PixelGreen(lip), PixelBlue(face) + PixelGreen(face));
}

TEST(MixerLevelsTest, DecibelsToGain) {
    struct Case {
        float decibels;
        float gain;
    };
    const Case cases[] = {{0, 1},   {6, 1},    {-6.0206f, 0.5f}, {-20, 0.1f}, {-79.9f, 0.000101f},
                          {-80, 0}, {-200, 0}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(MixerLevels::GainForDecibels(c.decibels), c.gain, 1e-4) << c.decibels;
    EXPECT_EQ(MixerLevels::MixerStep(1.0f), 128);
    EXPECT_EQ(MixerLevels::MixerStep(0.0f), 0);
    EXPECT_EQ(MixerLevels::MixerStep(2.0f), 128);
}

TEST(MixerLevelsTest, GroupNamesIncludeTheGamesParameterNames) {
    EXPECT_EQ(MixerLevels::GroupNamed("Music"), MixerGroup::Music);
    EXPECT_EQ(MixerLevels::GroupNamed("MusicVolume"), MixerGroup::Music);
    EXPECT_EQ(MixerLevels::GroupNamed("SfxVolume"), MixerGroup::Sfx);
    EXPECT_EQ(MixerLevels::GroupNamed("Master"), MixerGroup::Master);
    EXPECT_FALSE(MixerLevels::GroupNamed("music").has_value());
}

}  // namespace
