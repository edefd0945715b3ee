#include "game/map/MapAreaAuthoring.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "game/map/MapAreaContent.h"

namespace wagtide {

namespace fs = std::filesystem;

namespace {

using ojson = nlohmann::ordered_json;

constexpr int kMostNodes = 8;
constexpr int kMostCopies = 6;
constexpr int kObjectWidth = 400;
constexpr int kObjectHeight = 320;
// A node's marker stands a little above its object's centre, as on the other areas.
constexpr int kMarkerAbove = 68;

// Object colours of the starting drawings, node by node.
const char* const kObjectColours[] = {"#FF8FB1", "#8CC4FF", "#FFD75E", "#7ED492",
                                      "#C89BFF", "#FF9F43", "#5C97DB", "#E07A5F"};

// A JSON file kept in its own layout: indentation and final newline.
struct JsonFile {
    fs::path path;
    ojson value;
    int indent = 2;
    bool newline = true;
};

std::optional<JsonFile> ReadJsonFile(const fs::path& path, std::vector<std::string>& problems) {
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        problems.push_back(path.string() + ": cannot be read");
        return std::nullopt;
    }
    JsonFile file;
    file.path = path;
    file.value = ojson::parse(*text, nullptr, false);
    if (file.value.is_discarded()) {
        problems.push_back(path.string() + ": is not JSON");
        return std::nullopt;
    }
    const auto line = text->find('\n');
    if (line != std::string::npos) {
        const auto first = text->find_first_not_of(' ', line + 1);
        if (first != std::string::npos && first > line + 1)
            file.indent = static_cast<int>(first - line - 1);
    }
    file.newline = !text->empty() && text->back() == '\n';
    return file;
}

std::string Dump(const JsonFile& file) {
    return file.value.dump(file.indent) + (file.newline ? "\n" : "");
}

// "Boat Crane" → "boat_crane".
std::string Snake(const std::string& words) {
    std::string out;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// "Boat Crane" → "BoatCrane".
std::string Camel(const std::string& words) {
    std::string out;
    bool up = true;
    for (const char c : words) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            up = true;
            continue;
        }
        out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        up = false;
    }
    return out;
}

// A text per language: a plain string is English.
bool ReadTexts(const ojson& value, std::map<std::string, std::string>& texts) {
    if (value.is_string()) {
        texts["en"] = value.get<std::string>();
        return true;
    }
    if (!value.is_object()) return false;
    for (const auto& [code, text] : value.items()) {
        if (!text.is_string()) return false;
        texts[code] = text.get<std::string>();
    }
    return true;
}

std::string TextFor(const std::map<std::string, std::string>& texts, const std::string& code) {
    const auto found = texts.find(code);
    if (found != texts.end() && !found->second.empty()) return found->second;
    const auto english = texts.find("en");
    return english == texts.end() ? std::string() : english->second;
}

bool IsColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Inserts `entries` into an object after its last key that starts with `prefix` (at the end when
// none does), replacing keys already there.
void InsertAfter(ojson& object, const std::string& prefix,
                 const std::vector<std::pair<std::string, std::string>>& entries) {
    std::size_t last = 0;
    std::size_t index = 0;
    bool seen = false;
    for (const auto& [key, value] : object.items()) {
        ++index;
        if (key.rfind(prefix, 0) == 0) {
            last = index;
            seen = true;
        }
    }
    if (!seen) last = index;
    std::set<std::string> replaced;
    for (const auto& entry : entries) replaced.insert(entry.first);
    ojson out = ojson::object();
    index = 0;
    for (const auto& [key, value] : object.items()) {
        if (!replaced.count(key)) out[key] = value;
        if (++index == last)
            for (const auto& [newKey, text] : entries) out[newKey] = text;
    }
    if (last == 0)
        for (const auto& [newKey, text] : entries) out[newKey] = text;
    object = std::move(out);
}

ojson Change(const std::string& object, bool enable) {
    return {{"objectToChange", object}, {"enable", enable}};
}

}  // namespace

std::optional<NewAreaDescription> ParseNewAreaDescription(std::string_view text,
                                                          std::vector<std::string>& problems) {
    const ojson j = ojson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems.push_back("the description is not a JSON object");
        return std::nullopt;
    }
    NewAreaDescription d;
    const std::size_t before = problems.size();
    if (!j.contains("name") || !ReadTexts(j["name"], d.name) || TextFor(d.name, "en").empty())
        problems.push_back("name: needs an English text (\"name\": \"...\" or {\"en\": \"...\"})");
    if (!j.contains("story") || !ReadTexts(j["story"], d.story) || TextFor(d.story, "en").empty())
        problems.push_back("story: needs an English text (the area's introduction card)");
    const ojson nodes = j.value("nodes", ojson());
    if (nodes.is_number_integer()) {
        const int count = nodes.get<int>();
        if (count > kMostNodes)
            problems.push_back("nodes: at most " + std::to_string(kMostNodes) + " nodes, not " +
                               std::to_string(count));
        else if (count < 1)
            problems.push_back("nodes: an area needs at least 1 node");
        else
            d.nodes.resize(static_cast<std::size_t>(count));
    } else if (nodes.is_array()) {
        for (const ojson& node : nodes) {
            NewAreaNode n;
            if (!node.is_object()) {
                problems.push_back("nodes[" + std::to_string(d.nodes.size()) +
                                   "]: must be an object");
                d.nodes.push_back(n);
                continue;
            }
            const std::string at = "nodes[" + std::to_string(d.nodes.size()) + "]";
            if (node.contains("object")) {
                if (node["object"].is_string() && !Snake(node["object"].get<std::string>()).empty())
                    n.object = node["object"].get<std::string>();
                else
                    problems.push_back(at + ".object: must be a name with letters or digits");
            }
            if (node.contains("task") && !ReadTexts(node["task"], n.task))
                problems.push_back(at + ".task: must be a text or texts per language");
            int copies = 0;
            for (const ojson& item : node.value("items", ojson::array())) {
                if (!item.is_object() || !item.value("mergeItemId", ojson()).is_number_integer() ||
                    !item.value("total", ojson()).is_number_integer() || item["total"] < 1) {
                    problems.push_back(at +
                                       ".items: each needs a mergeItemId and a total of at "
                                       "least 1");
                    continue;
                }
                n.items.push_back({item["mergeItemId"].get<int>(), item["total"].get<int>()});
                copies += n.items.back().total;
            }
            if (copies > kMostCopies)
                problems.push_back(at + ".items: asks for " + std::to_string(copies) +
                                   " copies; a node shows at most " + std::to_string(kMostCopies));
            d.nodes.push_back(std::move(n));
        }
    } else {
        problems.push_back("nodes: needs a count or a list of nodes");
    }
    if (nodes.is_array() && d.nodes.size() > static_cast<std::size_t>(kMostNodes))
        problems.push_back("nodes: at most " + std::to_string(kMostNodes) + " nodes, not " +
                           std::to_string(d.nodes.size()));
    if (nodes.is_array() && d.nodes.empty())
        problems.push_back("nodes: an area needs at least 1 node");
    if (j.contains("reward")) {
        if (j["reward"].is_number_integer())
            d.reward = j["reward"].get<int>();
        else
            problems.push_back("reward: must be an item id");
    }
    if (j.contains("ground")) {
        const ojson& ground = j["ground"];
        if (ground.is_array() && ground.size() == 2 && ground[0].is_string() &&
            ground[1].is_string() && IsColour(ground[0]) && IsColour(ground[1])) {
            d.groundTop = ground[0];
            d.groundBottom = ground[1];
        } else {
            problems.push_back("ground: must be two colours, top and bottom (\"#A8D97C\")");
        }
    }
    for (std::size_t k = 0; k < d.nodes.size(); ++k)
        if (d.nodes[k].object.empty()) d.nodes[k].object = "Spot " + std::to_string(k + 1);
    std::set<std::string> objects;
    for (const NewAreaNode& node : d.nodes)
        if (!objects.insert(Snake(node.object)).second)
            problems.push_back("nodes: two nodes restore the same object (" + node.object + ")");
    if (problems.size() != before) return std::nullopt;
    return d;
}

NewAreaResult WriteNewMapArea(const NewAreaDescription& description, const fs::path& project) {
    NewAreaResult result;
    auto& problems = result.problems;
    const fs::path content = project / "content";
    const fs::path scenes = content / "scenes";
    const fs::path localization = content / "localization";

    auto map = ReadJsonFile(content / "JsonFiles" / "list_map.json", problems);
    if (!map) return result;
    if (!map->value.contains("mapArea") || !map->value["mapArea"].is_array() ||
        map->value["mapArea"].empty()) {
        problems.push_back(map->path.string() + ": has no mapArea list");
        return result;
    }
    ojson& areas = map->value["mapArea"];
    const int id = static_cast<int>(areas.size());
    result.areaId = id;
    const std::string prefix = "map_area_" + std::to_string(id);
    const fs::path scenePath = scenes / (prefix + ".json");
    std::error_code error;
    if (fs::exists(scenePath, error)) {
        problems.push_back(scenePath.string() + ": already exists; list_map has " +
                           std::to_string(id) + " areas");
        return result;
    }

    // The other areas' files: each moves down by the new area's height.
    std::vector<JsonFile> others;
    for (int a = 0; a < id; ++a) {
        auto scene = ReadJsonFile(scenes / ("map_area_" + std::to_string(a) + ".json"), problems);
        if (!scene) return result;
        others.push_back(std::move(*scene));
    }
    const ojson& previous = others.back().value;
    int width = 1600, height = 1300;
    if (previous.contains("size") && previous["size"].is_array() && previous["size"].size() == 2 &&
        previous["size"][0].is_number() && previous["size"][1].is_number()) {
        width = static_cast<int>(previous["size"][0].get<double>());
        height = static_cast<int>(previous["size"][1].get<double>());
    }
    for (JsonFile& scene : others) {
        ojson& position = scene.value["position"];
        if (!position.is_array() || position.size() != 2 || !position[1].is_number()) {
            problems.push_back(scene.path.string() + ": has no position [x, y]");
            return result;
        }
        if (position[1].is_number_integer())
            position[1] = position[1].get<long long>() + height;
        else
            position[1] = position[1].get<double>() + static_cast<double>(height);
    }
    ojson& previousNodes = others.back().value["nodes"];
    if (!previousNodes.is_array() || previousNodes.empty()) {
        problems.push_back(others.back().path.string() + ": has no nodes");
        return result;
    }
    const ojson opensNew = {{"mapAreaId", id}, {"mapAreaNodeId", 0}};
    ojson& lastNext = previousNodes.back()["nextNodesToUnlock"];
    if (!lastNext.is_array()) lastNext = ojson::array();
    if (std::find(lastNext.begin(), lastNext.end(), opensNew) == lastNext.end())
        lastNext.push_back(opensNew);

    // The new area's scene.
    const int count = static_cast<int>(description.nodes.size());
    ojson scene = {
        {"mapAreaId", id}, {"picture", prefix}, {"position", {0, 0}}, {"size", {width, height}}};
    ojson objects = ojson::array();
    objects.push_back({{"name", "Ground"},
                       {"picture", prefix + "_ground"},
                       {"position", {width / 2, height / 2}},
                       {"size", {width, height}}});
    ojson dirty = ojson::array();
    ojson nodes = ojson::array();
    ojson art = ojson::array();
    for (int k = 0; k < count; ++k) {
        const NewAreaNode& node = description.nodes[static_cast<std::size_t>(k)];
        const std::string restored = Camel(node.object);
        const std::string neglected = "Neglected" + restored;
        const std::string picture = prefix + "_" + Snake(node.object);
        // Bottom to top along the path, left and right of it in turn.
        const int y = count == 1 ? height / 2 : height * 8 / 10 - k * height * 6 / 10 / (count - 1);
        const int x = k % 2 == 0 ? width * 26 / 100 : width * 74 / 100;
        const ojson position = {x, y};
        const ojson size = {kObjectWidth, kObjectHeight};
        objects.push_back({{"name", neglected},
                           {"picture", picture + "_neglected"},
                           {"position", position},
                           {"size", size},
                           {"active", false}});
        objects.push_back({{"name", restored},
                           {"picture", picture},
                           {"position", position},
                           {"size", size},
                           {"active", true}});
        dirty.push_back(
            {{"mapObjectListName", neglected},
             {"mapObjectsToEnableOrDisable", {Change(neglected, true), Change(restored, false)}}});
        ojson items = ojson::array();
        if (!node.items.empty()) {
            for (const MergeItemSum& sum : node.items)
                items.push_back({{"mergeItemId", sum.mergeItemId}, {"total", sum.total}});
        } else {
            const ojson& same = previousNodes[static_cast<std::size_t>(k) % previousNodes.size()];
            items = same.value("mergeItemsRequired", ojson::array());
        }
        ojson next = ojson::array();
        if (k + 1 < count) next.push_back({{"mapAreaId", id}, {"mapAreaNodeId", k + 1}});
        nodes.push_back(
            {{"defaultDelay", 0.5},
             {"mapAreaNodeId", k},
             {"mergeItemsRequired", items},
             {"nextNodesToUnlock", next},
             {"objectsToAnimate",
              {{{"animationDuration", 0.6},
                {"animationMoveType", "Fade"},
                {"endState", false},
                {"objectToAnimate", neglected},
                {"startState", true}},
               {{"animationDuration", 0.8},
                {"animationMoveType", "Scale"},
                {"delayBeforeStartAfterInitial", 0.35},
                {"endState", true},
                {"endValue", {0.2, 0.2, 1}},
                {"finalAnimation", true},
                {"from", true},
                {"objectToAnimate", restored},
                {"startState", true}}}},
             {"objectsToEnableOrDisable", {Change(neglected, false), Change(restored, true)}},
             {"position", {x, y - kMarkerAbove}}});
        art.push_back({{"name", picture},
                       {"label", node.object},
                       {"width", kObjectWidth},
                       {"height", kObjectHeight},
                       {"colour", kObjectColours[k % std::size(kObjectColours)]}});
    }
    scene["objects"] = objects;
    scene["initialDirtyStates"] = dirty;
    scene["nodes"] = nodes;

    // The catalogue's entry.
    ojson entry = areas.back();
    entry["map_area_id"] = id;
    entry["map_area_title"] = "area_" + std::to_string(id) + "_title";
    entry["map_area_description"] = "area_" + std::to_string(id) + "_description";
    if (description.reward) entry["clearance_reward"] = *description.reward;
    areas.push_back(entry);

    // The terms, language by language.
    auto languages = ReadJsonFile(localization / "languages.json", problems);
    if (!languages) return result;
    std::vector<JsonFile> termFiles;
    for (const ojson& language : languages->value.value("languages", ojson::array())) {
        const std::string code = language.value("code", "");
        if (code.empty()) continue;
        auto main = ReadJsonFile(localization / (code + ".json"), problems);
        if (!main) return result;
        InsertAfter(main->value, "MAP/area_",
                    {{"MAP/area_" + std::to_string(id) + "_title", TextFor(description.name, code)},
                     {"MAP/area_" + std::to_string(id) + "_description",
                      TextFor(description.story, code)}});
        termFiles.push_back(std::move(*main));
        JsonFile tasks;
        const fs::path tasksPath = localization / code / "map.json";
        if (fs::exists(tasksPath, error)) {
            auto read = ReadJsonFile(tasksPath, problems);
            if (!read) return result;
            tasks = std::move(*read);
        } else {
            tasks.path = tasksPath;
            tasks.value = ojson::object();
            tasks.indent = 1;
        }
        std::vector<std::pair<std::string, std::string>> taskTerms;
        for (int k = 0; k < count; ++k) {
            const NewAreaNode& node = description.nodes[static_cast<std::size_t>(k)];
            std::string text = TextFor(node.task, code);
            if (text.empty()) text = "Restore the " + node.object;
            taskTerms.push_back({"MAP/map_" + std::to_string(id) + "_" + std::to_string(k), text});
        }
        InsertAfter(tasks.value, "MAP/map_", taskTerms);
        termFiles.push_back(std::move(tasks));
        for (const auto* texts : {&description.name, &description.story})
            if (code != "en" && !texts->count(code))
                result.notes.push_back(code + ": no text given for the " +
                                       (texts == &description.name ? "name" : "story") +
                                       ", the English one is used");
    }

    // The art script's starting drawing and the picture manifest.
    JsonFile artFile;
    artFile.path = project / "assets" / "map" / "new_areas" / (prefix + ".json");
    artFile.value = {{"area", id},
                     {"title", TextFor(description.name, "en")},
                     {"ground", {description.groundTop, description.groundBottom}},
                     {"objects", art}};
    artFile.indent = 1;
    auto manifest = ReadJsonFile(project / "assets" / "pictures" / "map.json", problems);
    if (!manifest) return result;
    ojson& pictures = manifest->value["pictures"];
    if (!pictures.is_object()) pictures = ojson::object();
    bool sorted = true;
    std::string lastKey;
    for (const auto& [key, value] : pictures.items()) {
        sorted = sorted && key >= lastKey;
        lastKey = key;
    }
    const auto addPicture = [&](const std::string& name, const std::string& file) {
        pictures[name] = {{"png", "map/" + file + ".svg"}};
    };
    addPicture(prefix, prefix + "_ground");
    addPicture(prefix + "_ground", prefix + "_ground");
    for (const ojson& object : art) {
        const std::string name = object["name"];
        addPicture(name, name);
        addPicture(name + "_neglected", name + "_neglected");
    }
    if (sorted) {
        std::vector<std::pair<std::string, ojson>> all;
        for (const auto& [key, value] : pictures.items()) all.emplace_back(key, value);
        std::sort(all.begin(), all.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        ojson ordered = ojson::object();
        for (auto& [key, value] : all) ordered[key] = std::move(value);
        pictures = std::move(ordered);
    }

    // Everything read: write.
    const auto write = [&](const fs::path& path, const std::string& text) {
        if (!engine::Files::EnsureDirectory(path.parent_path()) ||
            !engine::Files::WriteTextAtomically(path, text)) {
            problems.push_back(path.string() + ": cannot be written");
            return;
        }
        result.written.push_back(path);
    };
    JsonFile newScene;
    newScene.path = scenePath;
    newScene.value = std::move(scene);
    newScene.indent = others.back().indent;
    newScene.newline = others.back().newline;
    write(newScene.path, Dump(newScene));
    for (const JsonFile& other : others) write(other.path, Dump(other));
    write(map->path, Dump(*map));
    for (const JsonFile& file : termFiles) write(file.path, Dump(file));
    write(artFile.path, Dump(artFile));
    write(manifest->path, Dump(*manifest));
    result.notes.push_back("draw its pictures: python3 assets/map/make_map_art.py");
    result.notes.push_back(
        "raise list_map's version in list_last_updates so that devices fetch the new area");
    return result;
}

std::vector<ContentProblem> CheckMapAreaFolder(const ContentSet& content, const fs::path& scenes) {
    std::vector<ContentProblem> problems;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scenes, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("map_area_", 0) == 0 && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (error) {
        problems.push_back({scenes.string(), "", "cannot be read: " + error.message()});
        return problems;
    }
    std::sort(files.begin(), files.end());
    std::vector<MapAreaContent> areas;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const auto text = engine::Files::ReadText(file);
        if (!text) {
            problems.push_back({name, "", "cannot be read"});
            continue;
        }
        std::vector<std::string> lines;
        auto area = ParseMapAreaContent(*text, name, lines);
        for (const std::string& line : lines) problems.push_back({"scenes", "", line});
        if (area) areas.push_back(std::move(*area));
    }
    std::stable_sort(areas.begin(), areas.end(),
                     [](const auto& a, const auto& b) { return a.mapAreaId < b.mapAreaId; });
    for (const std::string& line :
         CheckMapAreaContents(areas, static_cast<int>(content.mergeItems.MergeItemsData.size())))
        problems.push_back({"scenes", "", line});
    std::set<int> scened;
    for (const MapAreaContent& area : areas) scened.insert(area.mapAreaId);
    std::set<int> listed;
    for (const MapArea& area : content.map.MapArea) {
        listed.insert(area.MapAreaId);
        if (!scened.count(area.MapAreaId))
            problems.push_back({"list_map", "mapArea",
                                "area " + std::to_string(area.MapAreaId) +
                                    " has no scene file map_area_" +
                                    std::to_string(area.MapAreaId) + ".json"});
    }
    for (const MapAreaContent& area : areas)
        if (!listed.count(area.mapAreaId))
            problems.push_back(
                {area.sourceName, "",
                 "area " + std::to_string(area.mapAreaId) + " is not in list_map's mapArea"});
    return problems;
}

std::vector<std::string> MapAreaTerms(const fs::path& scenes) {
    std::vector<std::string> terms;
    for (const MapAreaContent& area : LoadMapAreaContents(scenes))
        for (const MapNodeContent& node : area.nodes)
            terms.push_back("MAP/map_" + std::to_string(area.mapAreaId) + "_" +
                            std::to_string(node.mapAreaNodeId));
    return terms;
}

}  // namespace wagtide
