#include "game/map/MapAreaContent.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/JsonTape.h"
#include "engine/core/Log.h"

namespace wagtide {
namespace {

using Value = engine::JsonTape::Value;

// Where a value sits in the file ("area.nodes[2]"), spelled out only for a problem.
struct Where {
    const char* root = nullptr;
    const Where* parent = nullptr;
    const char* list = nullptr;
    std::size_t index = 0;

    std::string Text() const {
        if (parent == nullptr) return root;
        return parent->Text() + "." + list + "[" + std::to_string(index) + "]";
    }
};

// Reads members by name; a member of the wrong kind is a problem, a missing one keeps the default.
class Reader {
  public:
    // Holds a reference to the caller's problem list, so that list must outlive the Reader. Lines
    // already in it do not count against this Reader, whose ok flag starts true.
    Reader(std::string source, std::vector<std::string>& problems)
        : source_(std::move(source)), problems_(problems) {}

    // Nothing sets the flag back, so one fault is enough to lose the area. The typed readers write
    // "return Problem(...)" to record the fault and leave in one step, which works because both
    // return void.
    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back(source_ + ": " + where + ": " + what);
        ok_ = false;
    }
    bool Ok() const { return ok_; }

    void Int(Value o, const char* name, int& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsInteger()) return Problem(where.Text() + "." + name, "not a whole number");
        out = static_cast<int>(v.Int());
    }
    void Float(Value o, const char* name, float& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsNumber()) return Problem(where.Text() + "." + name, "not a number");
        out = v.Float();
    }
    void Bool(Value o, const char* name, bool& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsBool()) return Problem(where.Text() + "." + name, "not true or false");
        out = v.Bool();
    }
    void Text(Value o, const char* name, std::string& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsString()) return Problem(where.Text() + "." + name, "not a text");
        out = v.String();
    }
    void Pair(Value o, const char* name, engine::Vec2& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsArray() || v.Size() != 2 || !v.At(0).IsNumber() || !v.At(1).IsNumber())
            return Problem(where.Text() + "." + name, "not two numbers");
        out = {v.At(0).Float(), v.At(1).Float()};
    }
    void Triple(Value o, const char* name, std::array<float, 3>& out, const Where& where) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsArray() || v.Size() < 2 || v.Size() > 3)
            return Problem(where.Text() + "." + name, "not two or three numbers");
        out = {0, 0, 0};
        for (std::size_t i = 0; i < v.Size(); ++i) {
            const Value n = v.At(i);
            if (!n.IsNumber())
                return Problem(where.Text() + "." + name, "not two or three numbers");
            out[i] = n.Float();
        }
    }
    // Calls each(element, where) for every element of a list member.
    template <class F>
    void List(Value o, const char* name, const Where& where, F each) {
        const Value v = o.Find(name);
        if (!v) return;
        if (!v.IsArray()) return Problem(where.Text() + "." + name, "not a list");
        std::size_t i = 0;
        v.ForEachElement([&](Value element) {
            const Where at{nullptr, &where, name, i++};
            if (!element.IsObject()) {
                Problem(at.Text(), "not an object");
                return;
            }
            each(element, at);
        });
    }
    void MoveType(Value o, MapNodeAnimationMoveType& out, const Where& where) {
        const Value v = o.Find("animationMoveType");
        if (!v) return;
        static const char* names[] = {"scale", "move", "rotate", "fade", "fadein"};
        if (v.IsInteger()) {
            const int n = static_cast<int>(v.Int());
            if (n < 0 || n > 4) return Problem(where.Text() + ".animationMoveType", "out of range");
            out = static_cast<MapNodeAnimationMoveType>(n);
            return;
        }
        if (v.IsString()) {
            std::string s(v.String());
            std::transform(s.begin(), s.end(), s.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            for (int n = 0; n < 5; ++n) {
                if (s == names[n]) {
                    out = static_cast<MapNodeAnimationMoveType>(n);
                    return;
                }
            }
        }
        Problem(where.Text() + ".animationMoveType", "not Scale, Move, Rotate, Fade or FadeIn");
    }
    void ObjectStates(Value o, const char* name, std::vector<MapObjectContent>& out,
                      const Where& where) {
        List(o, name, where, [&](Value e, const Where& at) {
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
    const std::optional<engine::JsonTape> tape = engine::JsonTape::Read(text);
    if (!tape || !tape->Root().IsObject()) {
        r.Problem("file", "not a JSON object");
        return std::nullopt;
    }
    const Value root = tape->Root();
    const Where inArea{"area"};
    MapAreaContent area;
    area.sourceName = std::string(sourceName);
    r.Int(root, "mapAreaId", area.mapAreaId, inArea);
    r.Text(root, "picture", area.picture, inArea);
    r.Pair(root, "position", area.position, inArea);
    r.Pair(root, "size", area.size, inArea);
    r.List(root, "objects", inArea, [&](Value e, const Where& at) {
        MapAreaObjectContent o;
        r.Text(e, "name", o.name, at);
        r.Text(e, "picture", o.picture, at);
        r.Pair(e, "position", o.position, at);
        r.Pair(e, "size", o.size, at);
        r.Float(e, "rotation", o.rotation, at);
        r.Bool(e, "active", o.active, at);
        r.Int(e, "buildingSite", o.buildingSite, at);
        area.objects.push_back(std::move(o));
    });
    r.List(root, "initialDirtyStates", inArea, [&](Value e, const Where& at) {
        MapObjectListContent list;
        r.Text(e, "mapObjectListName", list.mapObjectListName, at);
        r.ObjectStates(e, "mapObjectsToEnableOrDisable", list.mapObjectsToEnableOrDisable, at);
        area.initialDirtyStates.push_back(std::move(list));
    });
    r.List(root, "nodes", inArea, [&](Value e, const Where& at) {
        MapNodeContent node;
        node.mapAreaNodeId = static_cast<int>(area.nodes.size());
        r.Int(e, "mapAreaNodeId", node.mapAreaNodeId, at);
        r.Pair(e, "position", node.position, at);
        r.List(e, "mergeItemsRequired", at, [&](Value s, const Where& sat) {
            MergeItemSum sum;
            r.Int(s, "mergeItemId", sum.mergeItemId, sat);
            r.Int(s, "total", sum.total, sat);
            node.mergeItemsRequired.push_back(sum);
        });
        r.List(e, "nextNodesToUnlock", at, [&](Value s, const Where& sat) {
            MapAreaNodeSettings next;
            r.Int(s, "mapAreaId", next.mapAreaId, sat);
            r.Int(s, "mapAreaNodeId", next.mapAreaNodeId, sat);
            node.nextNodesToUnlock.push_back(next);
        });
        r.ObjectStates(e, "objectsToEnableOrDisable", node.objectsToEnableOrDisable, at);
        r.Float(e, "defaultDelay", node.defaultDelay, at);
        r.List(e, "objectsToAnimate", at, [&](Value s, const Where& sat) {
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
        area.nodes.push_back(std::move(node));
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
