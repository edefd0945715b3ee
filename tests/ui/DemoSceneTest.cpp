#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/ui/demo/DemoDirector.h"
#include "game/ui/demo/DemoScene.h"

namespace {

using engine::HeadlessHost;
using engine::SceneObject;
using engine::Vec2;
using namespace wagtide;

const std::filesystem::path kAssets = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "assets";

// The demo screen on the headless backend, at the desktop window's size.
class DemoSceneTest : public ::testing::Test {
  protected:
    DemoSceneTest() : host({540, 960}) {
        engine::Scenes().Register(0, "Demo",
                                  [](engine::Scene& scene) { BuildDemoScene(scene, kAssets); });
        engine::Scenes().LoadScene(0);
        host.StepFrames(2);
        director = engine::Scenes().FindByName("Screen")->GetComponent<DemoDirector>();
    }

    static int At(int column, int row) { return column + DemoDirector::kColumns * row; }
    SceneObject& Cell(int column, int row) { return *director->cells[At(column, row)].Get(); }
    DemoTile* Tile(int column, int row) { return director->TileAt(At(column, row)); }
    int Played(std::string_view sound) { return host.Backend().RecordedAudio().EffectCount(sound); }

    HeadlessHost host;
    DemoDirector* director = nullptr;
};

TEST_F(DemoSceneTest, DroppingAnItemOnItsEqualMergesThem) {
    ASSERT_NE(director, nullptr);
    ASSERT_NE(Tile(1, 1), nullptr);
    ASSERT_EQ(Tile(1, 1)->level, Tile(2, 1)->level);
    const int coins = director->Coins();
    const int xp = director->Experience();
    host.Drag(Cell(1, 1), Cell(2, 1));
    host.RunFor(0.6);
    EXPECT_EQ(Tile(1, 1), nullptr);
    ASSERT_NE(Tile(2, 1), nullptr);
    EXPECT_EQ(Tile(2, 1)->level, 1);
    EXPECT_EQ(director->Coins(), coins + 10);
    EXPECT_EQ(director->Experience(), xp + 1);
    EXPECT_EQ(Played("merge"), 1);
    EXPECT_EQ(Played("coins"), 1);
    EXPECT_EQ(Played("xp"), 1);
    EXPECT_NEAR(Tile(2, 1)->Object().FindChild("Icon")->Scale().x, 1.0f, 0.15f);
}

TEST_F(DemoSceneTest, DroppingOnADifferentItemSwapsThemAndOnAnEmptyCellMoves) {
    DemoTile* a = Tile(4, 1);
    DemoTile* b = Tile(5, 2);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->level, b->level);
    host.Drag(Cell(4, 1), Cell(5, 2));
    host.RunFor(0.6);
    EXPECT_EQ(Tile(5, 2), a);
    EXPECT_EQ(Tile(4, 1), b);
    EXPECT_EQ(a->Object().Parent(), &Cell(5, 2));
    EXPECT_NEAR(a->Object().AnchoredPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(b->Object().AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(Played("drop"), 1);

    ASSERT_EQ(Tile(0, 0), nullptr);
    host.Drag(Cell(4, 1), Cell(0, 0));
    host.RunFor(0.6);
    EXPECT_EQ(Tile(0, 0), b);
    EXPECT_EQ(Tile(4, 1), nullptr);
}

TEST_F(DemoSceneTest, DroppedOffTheBoardTheItemGoesHome) {
    DemoTile* tile = Tile(1, 3);
    ASSERT_NE(tile, nullptr);
    SceneObject* card = engine::Scenes().FindByName("PuppyCard");
    host.Drag(HeadlessHost::ScreenPointOf(Cell(1, 3)), HeadlessHost::ScreenPointOf(*card));
    host.RunFor(0.6);
    EXPECT_EQ(Tile(1, 3), tile);
    EXPECT_EQ(tile->Object().Parent(), &Cell(1, 3));
    EXPECT_NEAR(tile->Object().AnchoredPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(tile->Object().AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(tile->Object().Scale().x, 1.0f, 1e-3);
}

TEST_F(DemoSceneTest, LockedAndCobwebbedItemsStayPut) {
    DemoTile* locked = Tile(0, 8);
    DemoTile* webbed = Tile(0, 4);
    ASSERT_TRUE(locked && webbed);
    ASSERT_EQ(locked->state, DemoTileState::Locked);
    ASSERT_EQ(webbed->state, DemoTileState::Cobweb);
    host.Tap(Cell(0, 8));
    EXPECT_EQ(Played("error"), 1);
    host.Drag(Cell(0, 4), Cell(0, 5));
    host.RunFor(0.6);
    EXPECT_EQ(Tile(0, 4), webbed);
    EXPECT_EQ(Tile(0, 5), nullptr);
}

TEST_F(DemoSceneTest, TappingTheSelectedGeneratorSpawnsNextToIt) {
    SceneObject& generatorCell = Cell(3, 4);
    ASSERT_TRUE(Tile(3, 4) && Tile(3, 4)->generator);
    const int energy = director->Energy();
    host.Tap(generatorCell);  // selects
    EXPECT_EQ(Played("spawn"), 0);
    host.Tap(generatorCell);
    host.RunFor(0.6);
    EXPECT_EQ(Played("spawn"), 1);
    EXPECT_EQ(director->Energy(), energy - 1);
    EXPECT_EQ(director->generatorBadge.label->Text(), "4");
    int nearby = 0;
    for (int c : {At(3, 3), At(2, 4), At(4, 4), At(3, 5)})
        if (DemoTile* t = director->TileAt(c); t && t->level == 0 && !t->generator) ++nearby;
    EXPECT_GE(nearby, 1) << "the new item lands on a free cell beside the generator";
    for (int i = 0; i < 4; ++i) host.Tap(generatorCell);
    host.Tap(generatorCell);
    EXPECT_EQ(Played("spawn"), 5);
    EXPECT_EQ(Played("error"), 1) << "an empty generator refuses";
}

TEST_F(DemoSceneTest, SpeechTypesTheTipThenTheNextOne) {
    engine::Label* speech = director->speech.Get();
    ASSERT_NE(speech, nullptr);
    host.RunFor(1.0);
    const std::size_t partial = speech->Text().size();
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, director->tips[0].size());
    host.RunFor(3.5);
    EXPECT_EQ(speech->Text(), director->tips[0]);
    host.RunFor(9.5);
    EXPECT_EQ(speech->Text(), director->tips[1]);
}

TEST_F(DemoSceneTest, ShopOpensAndItsButtonBuysCoins) {
    const int coins = director->Coins();
    host.Tap(*engine::Scenes().FindByName("StoreButton"));
    host.RunFor(0.5);
    ASSERT_TRUE(director->shop.frame->Shown());
    host.Tap(*engine::Scenes().FindByName("BuyButton"));
    host.RunFor(0.5);
    EXPECT_EQ(director->Coins(), coins + 100);
    EXPECT_FALSE(director->shop.root->ActiveSelf());
    EXPECT_EQ(host.Backend().RecordedAudio().Music(), "music_theme");
}

}  // namespace
