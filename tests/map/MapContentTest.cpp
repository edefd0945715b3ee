// The built-in map content: every area file loads, and everything it names exists (items,
// nodes, objects, pictures, terms, buildings).

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "game/board/MergeItemInField.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/map/MapAreaContent.h"
#include "game/map/MapQuestItems.h"

namespace wagtide::testing {
namespace {

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

// Reads one catalogue and hands back an empty T when it can't be parsed, so the caller goes on and
// reports what else is wrong. A missing file is parsed as empty text. The checks are EXPECT
// because gtest's ASSERT can't be used in a function that returns a value.
template <class T, class Parse>
T ReadCatalogue(const char* file, Parse parse) {
    const auto text = engine::Files::ReadText(kSource / "content" / "JsonFiles" / file);
    EXPECT_TRUE(text.has_value()) << file;
    auto parsed = parse(text.value_or(""));
    EXPECT_TRUE(parsed.Ok()) << file;
    return parsed.Ok() ? parsed.Value() : T{};
}

TEST(MapContentTest, EveryAreaFileLoadsAndResolvesEveryReference) {
    engine::Log::SetEcho(false);
    const auto areas = LoadMapAreaContents(kSource / "content" / "scenes");
    const Map map =
        ReadCatalogue<Map>("list_map.json", [](const std::string& t) { return ParseMap(t); });
    const MergeItems items = ReadCatalogue<MergeItems>(
        "list_merge_items.json", [](const std::string& t) { return ParseMergeItems(t); });
    ASSERT_EQ(areas.size(), map.MapArea.size()) << "one area file per catalogue area";
    EXPECT_EQ(CheckMapAreaContents(areas, static_cast<int>(items.MergeItemsData.size())),
              std::vector<std::string>{});

    const auto pictures = engine::PictureManifest::LoadFromAssets(kSource / "assets");
    ASSERT_TRUE(engine::Localizer().Load(kSource / "content" / "localization"));
    std::set<int> sites;
    for (const MapAreaContent& area : areas) {
        const auto at = [&](const std::string& what) { return area.sourceName + ": " + what; };
        EXPECT_NE(pictures.Find(area.picture), nullptr) << at(area.picture);
        for (const auto& object : area.objects) {
            if (object.buildingSite >= 0) sites.insert(object.buildingSite);
            if (object.picture.empty()) continue;
            const engine::PictureEntry* entry = pictures.Find(object.picture);
            ASSERT_NE(entry, nullptr) << at(object.picture);
            for (const auto* file : {&entry->png, &entry->svg}) {
                if (!file->empty()) {
                    EXPECT_TRUE(std::filesystem::exists(*file)) << at(object.picture);
                }
            }
        }
        {
            const std::string language = "en";
            ASSERT_TRUE(engine::Localizer().SetLanguage(language));
            const auto& content = map.MapArea[static_cast<std::size_t>(area.mapAreaId)];
            for (const std::string& term :
                 {"MAP/" + content.MapAreaTitle, "MAP/" + content.MapAreaDescription}) {
                EXPECT_TRUE(engine::Localizer().HasTerm(term)) << language << " " << term;
            }
            for (const auto& node : area.nodes) {
                const std::string term = "MAP/map_" + std::to_string(area.mapAreaId) + "_" +
                                         std::to_string(node.mapAreaNodeId);
                EXPECT_TRUE(engine::Localizer().HasTerm(term)) << language << " " << term;
            }
        }
    }
    // Every building has its site on the map, and the node that opens it exists.
    for (const auto& building : map.Buildings) {
        EXPECT_TRUE(sites.count(building.BuildingId)) << "building " << building.BuildingId;
        ASSERT_LT(building.BuildingMapAreaUnlock, static_cast<int>(areas.size()));
        EXPECT_LT(
            building.BuildingMapAreaNodeUnlock,
            static_cast<int>(
                areas[static_cast<std::size_t>(building.BuildingMapAreaUnlock)].nodes.size()));
    }
}

TEST(MapContentTest, EveryNodeCanBeReachedFromTheFirstNode) {
    const auto areas = LoadMapAreaContents(kSource / "content" / "scenes");
    std::set<std::pair<int, int>> reached{{0, 0}};
    std::vector<std::pair<int, int>> open{{0, 0}};
    while (!open.empty()) {
        const auto [a, n] = open.back();
        open.pop_back();
        for (const auto& next : areas[static_cast<std::size_t>(a)]
                                    .nodes[static_cast<std::size_t>(n)]
                                    .nextNodesToUnlock) {
            if (reached.insert({next.mapAreaId, next.mapAreaNodeId}).second)
                open.push_back({next.mapAreaId, next.mapAreaNodeId});
        }
    }
    for (const auto& area : areas)
        for (const auto& node : area.nodes)
            EXPECT_TRUE(reached.count({area.mapAreaId, node.mapAreaNodeId}))
                << "node " << area.mapAreaId << "/" << node.mapAreaNodeId << " is never unlocked";
}

TEST(MapContentTest, ABrokenAreaFileIsReportedWithWhereAndWhat) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"[1, 2]", "f: file: not a JSON object"},
        {R"({"mapAreaId": "zero"})", "f: area.mapAreaId: not a whole number"},
        {R"({"nodes": [{"position": [1]}]})", "f: area.nodes[0].position: not two numbers"},
        {R"({"nodes": [{"objectsToAnimate": [{"animationMoveType": "Spin"}]}]})",
         "f: area.nodes[0].objectsToAnimate[0].animationMoveType: not Scale, Move, Rotate, Fade or "
         "FadeIn"},
        {R"({"nodes": [{"objectsToAnimate": [{"animationMoveType": 7}]}]})",
         "f: area.nodes[0].objectsToAnimate[0].animationMoveType: out of range"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_FALSE(ParseMapAreaContent(c.text, "f", problems).has_value()) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0], c.problem);
    }
}

TEST(MapContentTest, TheCheckFindsBrokenReferences) {
    MapAreaContent area;
    area.sourceName = "a";
    area.mapAreaId = 1;
    area.objects.push_back({"Weeds", "map_weeds", {}, {}, 0, true, -1});
    MapNodeContent node;
    node.mapAreaNodeId = 0;
    node.mergeItemsRequired = {{999, 1}, {40, 1}, {40, 2}};
    node.nextNodesToUnlock = {{0, 5}};
    node.objectsToEnableOrDisable = {{"Flowers", true}};
    area.nodes.push_back(node);
    const auto problems = CheckMapAreaContents({area}, 100);
    const std::vector<std::string> expected = {
        "a: area id 1 where 0 is due (ids 0.. without gaps)",
        "a: node 0 asks for unknown item 999",
        "a: node 0 lists item 40 twice (give one entry its total)",
        "a: node 0 unlocks unknown node 0/5",
        "a: node 0 names no object: Flowers",
    };
    EXPECT_EQ(problems, expected);
}

TEST(MapContentTest, EntriesNamingOneItemTwiceCountItsCopiesTogether) {
    // A node from before the check: item 40 twice, one copy each; one copy on the board.
    std::vector<MergeItemInField> board(50);
    board[40].unlockedMergeItemsInField.push_back(nullptr);
    const std::vector<MergeItemSum> required = {{40, 1}, {40, 1}};
    GameData gameData;
    EXPECT_EQ(TotalAskedFor(required, 40), 2);
    const auto panel = RequiredItemList(required, gameData, board);
    ASSERT_EQ(panel.size(), 1u) << "one slot for the item, counting both entries";
    EXPECT_EQ(panel[0].Owned, 1);
    EXPECT_EQ(panel[0].Needed, 2);
    EXPECT_FALSE(AllPossibleToHandIn(panel)) << "the panel offers no claim the claim refuses";
    board[40].unlockedMergeItemsInField.push_back(nullptr);
    board[40].unlockedMergeItemsInField.push_back(nullptr);
    const auto ready = RequiredItemList(required, gameData, board);
    EXPECT_TRUE(AllPossibleToHandIn(ready));
    EXPECT_EQ(ready[0].Owned, 2) << "a copy more than asked for is not counted";
}

}  // namespace
}  // namespace wagtide::testing
