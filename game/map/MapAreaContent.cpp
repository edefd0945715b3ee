#include "game/map/MapAreaContent.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace wagtide {
namespace {

using nlohmann::json;

// Reads members by name; a member of the wrong kind is a problem, a missing one keeps the default.
class Reader {
  public:
    Reader(std::string source, std::vector<std::string>& problems)
        : source_(std::move(source)), problems_(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back(source_ + ": " + where + ": " + what);
        ok_ = false;
    }
    bool Ok() const { return ok_; }

    void Int(const json& o, const char* name, int& out, const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_number_integer()) return Problem(where + "." + name, "not a whole number");
        out = v.get<int>();
    }
    void Float(const json& o, const char* name, float& out, const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_number()) return Problem(where + "." + name, "not a number");
        out = v.get<float>();
    }
    void Bool(const json& o, const char* name, bool& out, const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_boolean()) return Problem(where + "." + name, "not true or false");
        out = v.get<bool>();
    }
    void Text(const json& o, const char* name, std::string& out, const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_string()) return Problem(where + "." + name, "not a text");
        out = v.get<std::string>();
    }
    void Pair(const json& o, const char* name, engine::Vec2& out, const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return Problem(where + "." + name, "not two numbers");
        out = {v[0].get<float>(), v[1].get<float>()};
    }
    void Triple(const json& o, const char* name, std::array<float, 3>& out,
                const std::string& where) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            return Problem(where + "." + name, "not two or three numbers");
        out = {0, 0, 0};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return Problem(where + "." + name, "not two or three numbers");
            out[i] = v[i].get<float>();
        }
    }
    // Calls each(element, where) for every element of a list member.
    template <class F>
    void List(const json& o, const char* name, const std::string& where, F each) {
        if (!o.contains(name)) return;
        const json& v = o[name];
        if (!v.is_array()) return Problem(where + "." + name, "not a list");
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string at = where + "." + name + "[" + std::to_string(i) + "]";
            if (!v[i].is_object()) {
                Problem(at, "not an object");
                continue;
            }
            each(v[i], at);
        }
    }
    void MoveType(const json& o, MapNodeAnimationMoveType& out, const std::string& where) {
        if (!o.contains("animationMoveType")) return;
        const json& v = o["animationMoveType"];
        static const char* names[] = {"scale", "move", "rotate", "fade", "fadein"};
        if (v.is_number_integer()) {
            const int n = v.get<int>();
            if (n < 0 || n > 4) return Problem(where + ".animationMoveType", "out of range");
            out = static_cast<MapNodeAnimationMoveType>(n);
            return;
        }
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            std::transform(s.begin(), s.end(), s.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            for (int n = 0; n < 5; ++n) {
                if (s == names[n]) {
                    out = static_cast<MapNodeAnimationMoveType>(n);
                    return;
                }
            }
        }
        Problem(where + ".animationMoveType", "not Scale, Move, Rotate, Fade or FadeIn");
    }
    void ObjectStates(const json& o, const char* name, std::vector<MapObjectContent>& out,
                      const std::string& where) {
        List(o, name, where, [&](const json& e, const std::string& at) {
            MapObjectContent c;
            Text(e, "objectToChange", c.objectToChange, at);
            Bool(e, "enable", c.enable, at);
            out.push_back(c);
        });
    }

  private:
    std::string source_;
    std::vector<std::string>& problems_;
    bool ok_ = true;
};

}  // namespace

std::optional<MapAreaContent> ParseMapAreaContent(std::string_view text,
                                                  std::string_view sourceName,
                                                  std::vector<std::string>& problems) {
    Reader r(std::string(sourceName), problems);
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.Problem("file", "not a JSON object");
        return std::nullopt;
    }
    MapAreaContent area;
    area.sourceName = std::string(sourceName);
    r.Int(root, "mapAreaId", area.mapAreaId, "area");
    r.Text(root, "picture", area.picture, "area");
    r.Pair(root, "position", area.position, "area");
    r.Pair(root, "size", area.size, "area");
    r.List(root, "objects", "area", [&](const json& e, const std::string& at) {
        MapAreaObjectContent o;
        r.Text(e, "name", o.name, at);
        r.Text(e, "picture", o.picture, at);
        r.Pair(e, "position", o.position, at);
        r.Pair(e, "size", o.size, at);
        r.Float(e, "rotation", o.rotation, at);
        r.Bool(e, "active", o.active, at);
        r.Int(e, "buildingSite", o.buildingSite, at);
        area.objects.push_back(o);
    });
    r.List(root, "initialDirtyStates", "area", [&](const json& e, const std::string& at) {
        MapObjectListContent list;
        r.Text(e, "mapObjectListName", list.mapObjectListName, at);
        r.ObjectStates(e, "mapObjectsToEnableOrDisable", list.mapObjectsToEnableOrDisable, at);
        area.initialDirtyStates.push_back(list);
    });
    r.List(root, "nodes", "area", [&](const json& e, const std::string& at) {
        MapNodeContent node;
        node.mapAreaNodeId = static_cast<int>(area.nodes.size());
        r.Int(e, "mapAreaNodeId", node.mapAreaNodeId, at);
        r.Pair(e, "position", node.position, at);
        r.List(e, "mergeItemsRequired", at, [&](const json& s, const std::string& sat) {
            MergeItemSum sum;
            r.Int(s, "mergeItemId", sum.mergeItemId, sat);
            r.Int(s, "total", sum.total, sat);
            node.mergeItemsRequired.push_back(sum);
        });
        r.List(e, "nextNodesToUnlock", at, [&](const json& s, const std::string& sat) {
            MapAreaNodeSettings next;
            r.Int(s, "mapAreaId", next.mapAreaId, sat);
            r.Int(s, "mapAreaNodeId", next.mapAreaNodeId, sat);
            node.nextNodesToUnlock.push_back(next);
        });
        r.ObjectStates(e, "objectsToEnableOrDisable", node.objectsToEnableOrDisable, at);
        r.Float(e, "defaultDelay", node.defaultDelay, at);
        r.List(e, "objectsToAnimate", at, [&](const json& s, const std::string& sat) {
            MapNodeAnimationContent a;
            r.Text(s, "objectToAnimate", a.objectToAnimate, sat);
            r.Float(s, "delayBeforeStartAfterInitial", a.delayBeforeStartAfterInitial, sat);
            r.MoveType(s, a.animationMoveType, sat);
            r.Bool(s, "startState", a.startState, sat);
            r.Bool(s, "endState", a.endState, sat);
            r.Bool(s, "from", a.from, sat);
            r.Triple(s, "endValue", a.endValue, sat);
            r.Float(s, "animationDuration", a.animationDuration, sat);
            r.Bool(s, "finalAnimation", a.finalAnimation, sat);
            node.objectsToAnimate.push_back(a);
        });
        area.nodes.push_back(node);
    });
    if (!r.Ok()) return std::nullopt;
    return area;
}

std::vector<MapAreaContent> LoadMapAreaContents(const std::filesystem::path& folder) {
    std::vector<MapAreaContent> areas;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("map_area_", 0) == 0 && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto text = engine::Files::ReadText(file);
        std::vector<std::string> problems;
        std::optional<MapAreaContent> area;
        if (!text)
            problems.push_back(file.filename().string() + ": cannot be read");
        else
            area = ParseMapAreaContent(*text, file.filename().string(), problems);
        for (const auto& line : problems) engine::Log::Error("map area content: " + line);
        if (area) areas.push_back(std::move(*area));
    }
    std::stable_sort(
        areas.begin(), areas.end(),
        [](const MapAreaContent& a, const MapAreaContent& b) { return a.mapAreaId < b.mapAreaId; });
    return areas;
}

std::vector<std::string> CheckMapAreaContents(const std::vector<MapAreaContent>& areas,
                                              int catalogueItemCount) {
    std::vector<std::string> problems;
    std::map<int, std::size_t> nodeCounts;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const MapAreaContent& area = areas[i];
        const std::string at = area.sourceName + ": ";
        if (area.mapAreaId != static_cast<int>(i))
            problems.push_back(at + "area id " + std::to_string(area.mapAreaId) + " where " +
                               std::to_string(i) + " is due (ids 0.. without gaps)");
        if (area.nodes.empty()) problems.push_back(at + "no nodes");
        nodeCounts[area.mapAreaId] = area.nodes.size();
    }
    for (const MapAreaContent& area : areas) {
        const std::string at = area.sourceName + ": ";
        std::set<std::string> names;
        for (const auto& object : area.objects) {
            if (object.name.empty())
                problems.push_back(at + "an object without a name");
            else if (!names.insert(object.name).second)
                problems.push_back(at + "two objects named " + object.name);
            if (object.picture.empty() && object.buildingSite < 0)
                problems.push_back(at + "object " + object.name + " has no picture");
        }
        auto named = [&](const std::string& name, const std::string& where) {
            if (!names.count(name)) problems.push_back(at + where + " names no object: " + name);
        };
        for (const auto& list : area.initialDirtyStates)
            for (const auto& change : list.mapObjectsToEnableOrDisable)
                named(change.objectToChange, "dirty state " + list.mapObjectListName);
        for (std::size_t n = 0; n < area.nodes.size(); ++n) {
            const MapNodeContent& node = area.nodes[n];
            const std::string where = "node " + std::to_string(n);
            if (node.mapAreaNodeId != static_cast<int>(n))
                problems.push_back(at + where + " has id " + std::to_string(node.mapAreaNodeId));
            int copies = 0;
            std::set<int> asked;
            for (const auto& sum : node.mergeItemsRequired) {
                // One entry per item: the panel and the claim count an item's copies together.
                if (!asked.insert(sum.mergeItemId).second)
                    problems.push_back(at + where + " lists item " +
                                       std::to_string(sum.mergeItemId) +
                                       " twice (give one entry its total)");
                if (sum.mergeItemId < 0 || sum.mergeItemId >= catalogueItemCount)
                    problems.push_back(at + where + " asks for unknown item " +
                                       std::to_string(sum.mergeItemId));
                if (sum.total <= 0) problems.push_back(at + where + " asks for no copies");
                copies += sum.total;
            }
            if (copies > 6) problems.push_back(at + where + " asks for more than 6 copies");
            for (const auto& next : node.nextNodesToUnlock) {
                auto it = nodeCounts.find(next.mapAreaId);
                if (it == nodeCounts.end() || next.mapAreaNodeId < 0 ||
                    static_cast<std::size_t>(next.mapAreaNodeId) >= it->second)
                    problems.push_back(at + where + " unlocks unknown node " +
                                       std::to_string(next.mapAreaId) + "/" +
                                       std::to_string(next.mapAreaNodeId));
            }
            for (const auto& change : node.objectsToEnableOrDisable)
                named(change.objectToChange, where);
            for (const auto& animation : node.objectsToAnimate)
                named(animation.objectToAnimate, where);
        }
    }
    return problems;
}

}  // namespace wagtide
