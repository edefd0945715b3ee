// The atlas page's packer: rooms never overlap and stay on the page, room given back is taken
// again, and a page emptied is whole again.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/AtlasPacker.h"

namespace {

using engine::AtlasPacker;
using engine::PackedRect;

// Which rooms cover each texel of the page.
class Occupancy {
  public:
    Occupancy(int w, int h) : w_(w), cells_(static_cast<std::size_t>(w) * h, 0) {}
    // False when the room leaves the page or lands on a texel already taken.
    bool Take(const PackedRect& r, int h) {
        if (r.x < 0 || r.y < 0 || r.x + r.w > w_ || r.y + r.h > h) return false;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                std::uint8_t& cell = cells_[static_cast<std::size_t>(y) * w_ + x];
                if (cell) return false;
                cell = 1;
            }
        return true;
    }
    void Give(const PackedRect& r) {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) cells_[static_cast<std::size_t>(y) * w_ + x] = 0;
    }

  private:
    int w_;
    std::vector<std::uint8_t> cells_;
};

struct ChurnCase {
    const char* name;
    unsigned seed;
    int pageW, pageH;
    int maxW, maxH;  // largest room asked for
    int keep;        // rooms held at once, at most
};

TEST(AtlasPackerTest, RandomRoomsNeverOverlapAndAnEmptiedPageIsWholeAgain) {
    const ChurnCase cases[] = {
        {"labels", 1, 256, 256, 90, 20, 60},
        {"tiles and labels", 2, 512, 256, 64, 64, 40},
        {"wide page, tall rooms", 3, 384, 128, 20, 120, 30},
        {"rooms near the page size", 4, 128, 128, 128, 128, 4},
        {"tiny rooms", 5, 64, 64, 3, 3, 300},
    };
    for (const ChurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(c.seed);
        AtlasPacker packer(c.pageW, c.pageH);
        Occupancy page(c.pageW, c.pageH);
        std::vector<PackedRect> held;
        std::int64_t area = 0;
        int placed = 0;
        for (int step = 0; step < 4000; ++step) {
            const bool give =
                !held.empty() && (static_cast<int>(held.size()) >= c.keep || random() % 3 == 0);
            if (give) {
                const std::size_t at = random() % held.size();
                page.Give(held[at]);
                area -= static_cast<std::int64_t>(held[at].w) * held[at].h;
                packer.Free(held[at]);
                held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
                continue;
            }
            const int w = 1 + static_cast<int>(random() % c.maxW);
            const int h = 1 + static_cast<int>(random() % c.maxH);
            const auto room = packer.Allocate(w, h);
            if (!room) continue;
            ++placed;
            ASSERT_EQ(room->w, w);
            ASSERT_EQ(room->h, h);
            ASSERT_TRUE(page.Take(*room, c.pageH))
                << "room " << w << "x" << h << " at " << room->x << "," << room->y;
            held.push_back(*room);
            area += static_cast<std::int64_t>(w) * h;
            ASSERT_EQ(packer.UsedArea(), area);
        }
        EXPECT_GT(placed, 500);
        for (const PackedRect& r : held) packer.Free(r);
        EXPECT_TRUE(packer.Empty());
        EXPECT_EQ(packer.UsedArea(), 0);
        EXPECT_EQ(packer.FreeAreas(), 1);
        const auto whole = packer.Allocate(c.pageW, c.pageH);
        ASSERT_TRUE(whole.has_value());
        EXPECT_EQ(whole->x, 0);
        EXPECT_EQ(whole->y, 0);
    }
}

// Countdowns and typed-out lines drawn anew beside a page of tiles and labels (about 60 % full):
// the room each gives back is taken again, so the page neither fills nor crumbles.
TEST(AtlasPackerTest, LabelsDrawnAnewEveryFrameReuseTheirRoom) {
    AtlasPacker packer(512, 512, 2);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(packer.Allocate(114, 114));
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(packer.Allocate(30 + i % 40, 26));
    const std::int64_t fixed = packer.UsedArea();
    std::mt19937 random(7);
    std::vector<PackedRect> labels;
    for (int i = 0; i < 5; ++i) labels.push_back(*packer.Allocate(64, 30));
    const auto room = [](const PackedRect& r) {
        return static_cast<std::int64_t>((r.w + 1) / 2 * 2) * ((r.h + 1) / 2 * 2);
    };
    for (int frame = 0; frame < 20000; ++frame) {
        PackedRect& label = labels[random() % labels.size()];
        // The new one is made while the old one still shows, then the old one is given back.
        const auto next = packer.Allocate(20 + static_cast<int>(random() % 60),
                                          20 + static_cast<int>(random() % 12));
        ASSERT_TRUE(next) << "frame " << frame;
        packer.Free(label);
        label = *next;
        std::int64_t expected = fixed;
        for (const PackedRect& l : labels) expected += room(l);
        ASSERT_EQ(packer.UsedArea(), expected);
    }
}

TEST(AtlasPackerTest, AFullPageRefusesAndTakesTheRoomGivenBack) {
    AtlasPacker packer(256, 256);
    std::vector<PackedRect> tiles;
    for (int i = 0; i < 16; ++i) {
        const auto room = packer.Allocate(64, 64);
        ASSERT_TRUE(room) << i;
        tiles.push_back(*room);
    }
    EXPECT_FALSE(packer.Allocate(64, 64));
    EXPECT_FALSE(packer.Allocate(1, 1));
    packer.Free(tiles[5]);
    const auto again = packer.Allocate(60, 64);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, tiles[5].x);
    EXPECT_EQ(again->y, tiles[5].y);
}

TEST(AtlasPackerTest, RoomsThatCannotBeAndRoomsGivenBackTwiceChangeNothing) {
    AtlasPacker packer(100, 50);
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-3, 5}, {101, 1}, {1, 51}})
        EXPECT_FALSE(packer.Allocate(w, h)) << w << "x" << h;
    const auto a = packer.Allocate(40, 20);
    const auto b = packer.Allocate(40, 20);
    ASSERT_TRUE(a && b);
    packer.Free(*a);
    packer.Free(*a);
    PackedRect stranger = *b;
    stranger.x += 1;
    packer.Free(stranger);
    packer.Free(PackedRect{0, 0, 5, 5, 999});
    EXPECT_EQ(packer.Pieces(), 1);
    EXPECT_EQ(packer.UsedArea(), 40 * 20);
    packer.Free(*b);
    EXPECT_TRUE(packer.Empty());
    EXPECT_EQ(packer.FreeAreas(), 1);
}

}  // namespace
