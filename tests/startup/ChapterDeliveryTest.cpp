// A player who finished the first chapter (every spot of the first three areas restored, the
// device holding that chapter's files) starts the app that carries the next chapter, with a real
// wagtide-server on loopback serving its files: the next area opens and nothing is lost.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "DeviceFixture.h"
#include "game/startup/StoredManifest.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using deliverytest::BuiltIn;
using deliverytest::DeviceFixture;
using deliverytest::kContentFiles;
using deliverytest::ReadAll;
using nlohmann::json;

// The end of the first chapter, as a simulated player left it: areas 0 to 2 restored and their
// rewards claimed, a board and a bag of items, coins and gems, level 20.
const fs::path kChapterOneSave =
    fs::path(WAGTIDE_FIXTURES_DIR) / "startup" / "chapter_one_end" / "playerData";
constexpr int kChapterOneAreas = 3;

// What must come through the update unchanged: currencies, level, the board, the bag, puppies,
// the shed's level.
json Kept(const json& save) {
    json board = json::object();
    for (const json& item : save.at("playerMergeItems"))
        if (!item.at("Disabled").get<bool>())
            board[std::to_string(item.at("PanelId").get<int>())] = item.at("ItemId");
    json bag = json::array();
    for (const json& slot : save.at("PlayerInventorySlots"))
        bag.push_back(slot.at("containsItem").get<bool>()
                          ? slot.at("inventorySlotMergeItemContained").at("ItemId")
                          : json());
    // The shed's shelf refills with the time that passed; its level stays.
    json buildings = json::array();
    for (const json& building : save.at("playerBuildings"))
        buildings.push_back({building.at("buildingId"), building.at("upgradeLevel")});
    json puppies = json::array();
    for (const json& puppy : save.at("playerPuppies"))
        puppies.push_back(
            {puppy.at("puppyId"), puppy.at("puppyLevel"), puppy.at("puppyExperiencePoints")});
    return {{"coins", save.at("playerCurrentCoins")},
            {"gems", save.at("playerCurrentGems")},
            {"level", save.at("playerCurrentLevel")},
            {"experience", save.at("playerCurrentExperience")},
            {"board", board},
            {"bag", bag},
            {"puppies", puppies},
            {"buildings", buildings}};
}

TEST(ChapterDeliveryTest, AChapterOneSaveOpensTheNextAreaFromARealServerWithNothingLost) {
    const json before = json::parse(ReadAll(kChapterOneSave));
    ASSERT_EQ(before.at("playerMapAreas").size(), static_cast<std::size_t>(kChapterOneAreas));
    for (const json& area : before.at("playerMapAreas"))
        ASSERT_TRUE(area.at("mapAreaCompleted").get<bool>() &&
                    area.at("mapAreaRewardClaimed").get<bool>());

    // The server: the app's content files, each one version above the app's own, so what the
    // device ends with shows it came from the server.
    testsupport::TempDir dir{"wagtide-chapter-delivery"};
    const fs::path served = dir / "served";
    fs::create_directories(served);
    json manifest = BuiltIn("list_last_updates");
    std::map<std::string, int> servedVersion;
    for (const auto& row : wagtide::ManifestRows()) {
        const std::string name(row.fileName);
        const int version = manifest.at(std::string(row.jsonName)).get<int>() + 1;
        manifest[std::string(row.jsonName)] = version;
        servedVersion[name] = version;
        json file = BuiltIn(name);
        file["jsonLastUpdate"] = version;
        std::ofstream(served / (name + ".json")) << file.dump(1);
    }
    std::ofstream(served / "list_last_updates.json") << manifest.dump(1);
    testsupport::ServerProcess server(dir.Path(), {"--content", served.string(), "--db",
                                                   (dir / "uploads.sqlite3").string(), "--http"});

    // The device: the first chapter's files (a map of three areas, every version 1) and the save.
    DeviceFixture device;
    for (const char* name : kContentFiles) {
        json file = BuiltIn(name);
        file["jsonLastUpdate"] = 1;
        if (std::string(name) == "list_map")
            file["mapArea"].erase(file["mapArea"].begin() + kChapterOneAreas,
                                  file["mapArea"].end());
        device.WriteDevice(name, file.dump());
    }
    json stored = BuiltIn("list_last_updates");
    stored["jsonId"] = "device";
    for (const auto& row : wagtide::ManifestRows()) stored[std::string(row.jsonName)] = 1;
    device.WriteDevice("list_last_updates", stored.dump());
    device.WriteDevice("playerData", before.dump());

    // The game itself, as a player starts it: the loading scene and its refresh, the board, then
    // the map.
    std::ofstream(dir / "script.json")
        << R"({"findSeconds": 60, "actions": [{"do": "tap", "object": "MapButton"},
                                               {"do": "wait", "seconds": 2}, {"do": "quit"}]})";
    const fs::path source = WAGTIDE_SOURCE_DIR;
    const std::string command =
        "timeout 120 " + std::string(WAGTIDE_BINARY_DIR) + "/app/wagtide-headless --data-dir " +
        device.Path().string() + " --content-dir " + (source / "content").string() +
        " --assets-dir " + (source / "assets").string() + " --server " + server.BaseUrl("http") +
        " --content-refresh-seconds 30 --seed 3 --script " + (dir / "script.json").string() +
        " > " + (dir / "game.log").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir / "game.log");
    if (std::getenv("SHOW_GAME_LOG")) std::cerr << ReadAll(dir / "game.log");

    // Every content file is the server's now.
    for (const char* name : kContentFiles)
        EXPECT_EQ(device.DeviceJson(name).value("jsonLastUpdate", 0), servedVersion[name]) << name;
    EXPECT_TRUE(device.DeviceContentProblems().empty());

    const json after = device.DeviceJson("playerData");
    ASSERT_TRUE(after.is_object()) << ReadAll(dir / "game.log");
    EXPECT_EQ(Kept(after), Kept(before));

    // The map holds every area of the new chapter; the first three stay restored; the next one
    // is open at its first spot, the ones after it still shut.
    const json& areas = after.at("playerMapAreas");
    ASSERT_EQ(areas.size(), BuiltIn("list_map")["mapArea"].size());
    for (int a = 0; a < kChapterOneAreas; ++a) {
        EXPECT_TRUE(areas[a].at("mapAreaCompleted").get<bool>()) << a;
        EXPECT_TRUE(areas[a].at("mapAreaRewardClaimed").get<bool>()) << a;
        for (const json& node : areas[a].at("mapAreaNodes"))
            EXPECT_TRUE(node.at("nodeCompleted").get<bool>() &&
                        node.at("mapNodeRewardClaimed").get<bool>())
                << a;
    }
    const json& next = areas[kChapterOneAreas];
    EXPECT_TRUE(next.at("mapUnlocked").get<bool>());
    EXPECT_FALSE(next.at("mapAreaCompleted").get<bool>());
    ASSERT_FALSE(next.at("mapAreaNodes").empty());
    EXPECT_TRUE(next.at("mapAreaNodes")[0].at("mapAreaNodeUnlocked").get<bool>() ||
                next.at("mapAreaNodes")[0].at("mapAreaNodeActive").get<bool>());
    EXPECT_FALSE(next.at("mapAreaNodes")[0].at("nodeCompleted").get<bool>());
    if (areas.size() > static_cast<std::size_t>(kChapterOneAreas + 1)) {
        EXPECT_FALSE(areas[kChapterOneAreas + 1].at("mapUnlocked").get<bool>());
    }
}

}  // namespace
