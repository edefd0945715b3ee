// `wagtide-content new-area`: a short description becomes an area the content check accepts, on
// top of the map, opened by the last node of the area before it; the other files keep their
// layout.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentSet.h"
#include "game/map/MapAreaAuthoring.h"
#include "game/map/MapAreaContent.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSource = WAGTIDE_SOURCE_DIR;

std::vector<std::string> Lines(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

json ReadJson(const fs::path& path) {
    return json::parse(engine::Files::ReadText(path).value_or("null"));
}

// A project folder with the built-in content and the map's picture manifest.
class NewMapAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        fs::create_directories(project);
        fs::copy(kSource / "content", project / "content", fs::copy_options::recursive);
        fs::create_directories(project / "assets" / "pictures");
        fs::copy(kSource / "assets" / "pictures" / "map.json",
                 project / "assets" / "pictures" / "map.json");
        areasBefore = static_cast<int>(
            ReadJson(project / "content" / "JsonFiles" / "list_map.json")["mapArea"].size());
    }

    NewAreaDescription Describe(const std::string& text) {
        std::vector<std::string> problems;
        auto description = ParseNewAreaDescription(text, problems);
        EXPECT_EQ(problems, std::vector<std::string>{});
        return description.value_or(NewAreaDescription{});
    }

    // Everything the content check looks at, areas and their terms included.
    std::vector<std::string> CheckAll() {
        const fs::path content = project / "content";
        ContentFolder read = ReadContentFolder(content / "JsonFiles");
        std::vector<ContentProblem> problems = read.problems;
        if (problems.empty()) {
            problems = CheckContent(read.set);
            for (auto more : {CheckMapAreaFolder(read.set, content / "scenes"),
                              CheckLocalizationFolder(read.set, content / "localization",
                                                      MapAreaTerms(content / "scenes"))})
                problems.insert(problems.end(), more.begin(), more.end());
        }
        return Lines(problems);
    }

    testsupport::TempDir temp{"wagtide-new-area"};
    fs::path project = temp / "project";
    int areasBefore = 0;
};

TEST_F(NewMapAreaTest, WritesAnAreaTheCheckAcceptsOnTopOfTheMap) {
    const fs::path scenes = project / "content" / "scenes";
    const std::string last = "map_area_" + std::to_string(areasBefore - 1) + ".json";
    const json lastBefore = ReadJson(scenes / last);
    const std::string firstText = engine::Files::ReadText(scenes / "map_area_0.json").value();

    const NewAreaResult result =
        WriteNewMapArea(Describe(R"({"name": {"en": "Sunny Harbour", "de": "Sonniger Hafen"},
                     "story": "Mend the pier & bring the boats home.",
                     "nodes": [{"object": "Pier", "task": {"en": "Mend the pier"}},
                               {"object": "Fishing Boat",
                                "items": [{"mergeItemId": 20, "total": 2}]},
                               {"object": "Harbour Light"}],
                     "reward": 131, "ground": ["#A8D97C", "#7FC05C"]})"),
                        project);
    ASSERT_EQ(result.problems, std::vector<std::string>{});
    const int id = areasBefore;
    EXPECT_EQ(result.areaId, id);
    EXPECT_EQ(CheckAll(), std::vector<std::string>{});

    // The new scene reads as an area: three nodes one after another, their objects neglected.
    const auto text =
        engine::Files::ReadText(scenes / ("map_area_" + std::to_string(id) + ".json"));
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> problems;
    const auto area = ParseMapAreaContent(*text, "new", problems);
    ASSERT_TRUE(area.has_value()) << ::testing::PrintToString(problems);
    EXPECT_EQ(area->mapAreaId, id);
    EXPECT_EQ(area->position, (engine::Vec2{0, 0}));
    ASSERT_EQ(area->nodes.size(), 3u);
    EXPECT_EQ(area->nodes[0].nextNodesToUnlock, (std::vector<MapAreaNodeSettings>{{id, 1}}));
    EXPECT_EQ(area->nodes[1].mergeItemsRequired, (std::vector<MergeItemSum>{{20, 2}}));
    EXPECT_TRUE(area->nodes[2].nextNodesToUnlock.empty());
    // A node without items asks for what the previous area's node of its place asked.
    const json& previousNodes = lastBefore["nodes"];
    EXPECT_EQ(area->nodes[2].mergeItemsRequired.front().mergeItemId,
              previousNodes[2 % previousNodes.size()]["mergeItemsRequired"][0]["mergeItemId"]);
    ASSERT_EQ(area->initialDirtyStates.size(), 3u);
    EXPECT_EQ(area->initialDirtyStates[1].mapObjectListName, "NeglectedFishingBoat");

    // The map grows upwards: the others move down by its height; the last node opens it.
    const json lastAfter = ReadJson(scenes / last);
    EXPECT_EQ(lastAfter["position"][1].get<int>(), lastBefore["position"][1].get<int>() + 1300);
    EXPECT_EQ(lastAfter["nodes"].back()["nextNodesToUnlock"].back(),
              (json{{"mapAreaId", id}, {"mapAreaNodeId", 0}}));
    // Apart from its position, a file far away is the same text as before, in its layout.
    const std::string firstAfter = engine::Files::ReadText(scenes / "map_area_0.json").value();
    nlohmann::ordered_json first = nlohmann::ordered_json::parse(firstText);
    ASSERT_EQ(first.dump(1) + "\n", firstText) << "the built-in files are laid out as dump(1)";
    first["position"][1] = first["position"][1].get<int>() + 1300;
    EXPECT_EQ(firstAfter, first.dump(1) + "\n");

    // The texts: German where given, English otherwise; the tasks get a starting text.
    const json de = ReadJson(project / "content" / "localization" / "de.json");
    EXPECT_EQ(de["MAP/area_" + std::to_string(id) + "_title"], "Sonniger Hafen");
    EXPECT_EQ(de["MAP/area_" + std::to_string(id) + "_description"],
              "Mend the pier & bring the boats home.");
    const json enTasks = ReadJson(project / "content" / "localization" / "en" / "map.json");
    EXPECT_EQ(enTasks["MAP/map_" + std::to_string(id) + "_0"], "Mend the pier");
    EXPECT_EQ(enTasks["MAP/map_" + std::to_string(id) + "_2"], "Restore the Harbour Light");

    // The catalogue entry and the art: every picture the scene names is in the manifest and in
    // the art script's starting drawing.
    const json map = ReadJson(project / "content" / "JsonFiles" / "list_map.json");
    EXPECT_EQ(map["mapArea"].back()["clearance_reward"], 131);
    const json pictures = ReadJson(project / "assets" / "pictures" / "map.json")["pictures"];
    const json art = ReadJson(project / "assets" / "map" / "new_areas" /
                              ("map_area_" + std::to_string(id) + ".json"));
    std::set<std::string> drawn{"map_area_" + std::to_string(id) + "_ground"};
    for (const json& object : art["objects"]) {
        drawn.insert(object["name"].get<std::string>());
        drawn.insert(object["name"].get<std::string>() + "_neglected");
    }
    EXPECT_EQ(art["ground"], (json{"#A8D97C", "#7FC05C"}));
    EXPECT_TRUE(pictures.contains(area->picture));
    for (const auto& object : area->objects) {
        EXPECT_TRUE(pictures.contains(object.picture)) << object.picture;
        EXPECT_TRUE(drawn.count(object.picture)) << object.picture;
    }

    // A second area goes on top of the first.
    const NewAreaResult second = WriteNewMapArea(
        Describe(R"({"name": "Hill Farm", "story": "Wake the farm.", "nodes": 2})"), project);
    ASSERT_EQ(second.problems, std::vector<std::string>{});
    EXPECT_EQ(second.areaId, id + 1);
    EXPECT_EQ(CheckAll(), std::vector<std::string>{});
    EXPECT_EQ(ReadJson(scenes / ("map_area_" + std::to_string(id) + ".json"))["position"][1], 1300);
}

TEST_F(NewMapAreaTest, AnAreaWhoseSceneIsThereAlreadyWritesNothing) {
    const fs::path scene =
        project / "content" / "scenes" / ("map_area_" + std::to_string(areasBefore) + ".json");
    ASSERT_TRUE(engine::Files::WriteTextAtomically(scene, "{}"));
    const std::string map =
        engine::Files::ReadText(project / "content" / "JsonFiles" / "list_map.json").value();
    const NewAreaResult result =
        WriteNewMapArea(Describe(R"({"name": "X", "story": "Y", "nodes": 1})"), project);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("already exists"), std::string::npos) << result.problems[0];
    EXPECT_TRUE(result.written.empty());
    EXPECT_EQ(engine::Files::ReadText(project / "content" / "JsonFiles" / "list_map.json"), map);
}

TEST_F(NewMapAreaTest, TheCheckFindsAnAreaWithoutItsSceneOrWithoutItsTerms) {
    const fs::path scenes = project / "content" / "scenes";
    const std::string last = "map_area_" + std::to_string(areasBefore - 1);
    fs::rename(scenes / (last + ".json"), temp / "away.json");
    // The area before it still opens it: that is named too.
    const std::string before = "map_area_" + std::to_string(areasBefore - 2) + ".json";
    const std::size_t lastNode = ReadJson(scenes / before)["nodes"].size() - 1;
    const std::string gone = std::to_string(areasBefore - 1);
    EXPECT_EQ(CheckAll(),
              (std::vector<std::string>{
                  "scenes: " + before + ": node " + std::to_string(lastNode) +
                      " unlocks unknown node " + gone + "/0",
                  "list_map: mapArea: area " + gone + " has no scene file " + last + ".json"}));
    fs::rename(temp / "away.json", scenes / (last + ".json"));

    const fs::path tasks = project / "content" / "localization" / "de" / "map.json";
    json de = ReadJson(tasks);
    de.erase("MAP/map_0_1");
    ASSERT_TRUE(engine::Files::WriteTextAtomically(tasks, de.dump(1)));
    EXPECT_EQ(CheckAll(), (std::vector<std::string>{"de.json: MAP/map_0_1: the term is missing"}));
}

// The tool itself: it writes the area and checks what is there.
TEST_F(NewMapAreaTest, TheToolWritesTheAreaAndChecksTheResult) {
    ASSERT_TRUE(engine::Files::WriteTextAtomically(
        temp / "harbour.json",
        R"({"name": "Sunny Harbour", "story": "Bring the boats home.", "nodes": 4})"));
    const std::string command = std::string(WAGTIDE_BINARY_DIR) + "/app/wagtide-content new-area " +
                                (temp / "harbour.json").string() + " --project " +
                                project.string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("content ok with area " + std::to_string(areasBefore)), std::string::npos)
        << output;
    EXPECT_NE(output.find("de: no text given for the name, the English one is used"),
              std::string::npos)
        << output;
    EXPECT_EQ(CheckAll(), std::vector<std::string>{});
}

// Descriptions the tool refuses, each with its one line.
struct DescriptionCase {
    const char* name;
    const char* text;
    std::string line;
};

class NewAreaDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(NewAreaDescriptionTest, IsRefusedWithItsLine) {
    std::vector<std::string> problems;
    EXPECT_FALSE(ParseNewAreaDescription(GetParam().text, problems).has_value());
    EXPECT_EQ(problems, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Refused, NewAreaDescriptionTest,
    ::testing::Values(
        DescriptionCase{"NotJson", "{", "the description is not a JSON object"},
        DescriptionCase{"NoName", R"({"story": "s", "nodes": 3})",
                        "name: needs an English text (\"name\": \"...\" or {\"en\": \"...\"})"},
        DescriptionCase{"GermanNameOnly", R"({"name": {"de": "Hafen"}, "story": "s", "nodes": 3})",
                        "name: needs an English text (\"name\": \"...\" or {\"en\": \"...\"})"},
        DescriptionCase{"NoNodes", R"({"name": "n", "story": "s", "nodes": 0})",
                        "nodes: an area needs at least 1 node"},
        DescriptionCase{"TooManyNodes", R"({"name": "n", "story": "s", "nodes": 12})",
                        "nodes: at most 8 nodes, not 12"},
        DescriptionCase{"TooManyCopies",
                        R"({"name": "n", "story": "s", "nodes": [{"items": [
                            {"mergeItemId": 3, "total": 4}, {"mergeItemId": 5, "total": 3}]}]})",
                        "nodes[0].items: asks for 7 copies; a node shows at most 6"},
        DescriptionCase{"SameObjectTwice",
                        R"({"name": "n", "story": "s",
                            "nodes": [{"object": "Old Pier"}, {"object": "old pier"}]})",
                        "nodes: two nodes restore the same object (old pier)"},
        DescriptionCase{"GroundNotColours",
                        R"({"name": "n", "story": "s", "nodes": 2, "ground": ["green"]})",
                        "ground: must be two colours, top and bottom (\"#A8D97C\")"}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace wagtide
