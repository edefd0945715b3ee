#include "engine/script/Script.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

struct Target {
    std::string object;
    std::optional<Vec2> point;
};

// A target is {"object": "Name"}, {"x": 10, "y": 20}, or a game-defined {"panel": 3}.
bool ReadTarget(const json& target, ScriptTargetResolver resolver, Target& out,
                std::string& error) {
    if (!target.is_object()) {
        error = "a target must be an object";
        return false;
    }
    if (auto it = target.find("object"); it != target.end()) {
        if (!it->is_string()) {
            error = "\"object\" must be a name";
            return false;
        }
        out.object = it->get<std::string>();
        return true;
    }
    if (auto x = target.find("x"), y = target.find("y"); x != target.end() && y != target.end()) {
        if (!x->is_number() || !y->is_number()) {
            error = "\"x\" and \"y\" must be numbers";
            return false;
        }
        out.point = Vec2{x->get<float>(), y->get<float>()};
        return true;
    }
    if (auto b = target.find("button"); b != target.end() && b->is_string()) {
        out.object = b->get<std::string>();
        return true;
    }
    if (resolver) {
        for (auto it = target.begin(); it != target.end(); ++it) {
            if (!it.value().is_number_integer()) continue;
            std::string name = resolver(it.key(), it.value().get<long long>());
            if (!name.empty()) {
                out.object = std::move(name);
                return true;
            }
        }
    }
    error = "no target (\"object\", \"x\"/\"y\" or a game target such as \"panel\")";
    return false;
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text, ScriptTargetResolver resolver) {
    ScriptParseResult result;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        result.error = "the script is not JSON";
        return result;
    }
    const json* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("actions");
        if (it == doc.end()) {
            result.error = "the script has no \"actions\" list";
            return result;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        result.error = "\"actions\" must be a list";
        return result;
    }
    Script script;
    if (doc.is_object() && doc.contains("findSeconds")) {
        if (!doc["findSeconds"].is_number() || doc["findSeconds"].get<double>() < 0) {
            result.error = "\"findSeconds\" must be a number >= 0";
            return result;
        }
        script.findSeconds = doc["findSeconds"].get<double>();
    }
    int index = 0;
    for (const json& a : *list) {
        std::string error;
        auto fail = [&](const std::string& why) {
            result.error = "action " + std::to_string(index) + ": " + why;
            return result;
        };
        if (!a.is_object() || !a.contains("do") || !a["do"].is_string()) {
            return fail("each action needs \"do\"");
        }
        const std::string verb = a["do"].get<std::string>();
        ScriptAction action;
        if (verb == "tap" || verb == "press") {
            action.kind = ScriptAction::Kind::Tap;
            Target t;
            if (!ReadTarget(a, resolver, t, error)) return fail(error);
            action.target = t.object;
            action.point = t.point;
        } else if (verb == "wheel") {
            action.kind = ScriptAction::Kind::Wheel;
            Target t;
            if (!ReadTarget(a, resolver, t, error)) return fail(error);
            action.target = t.object;
            action.point = t.point;
            if (!a.contains("steps") || !a["steps"].is_number())
                return fail("wheel needs \"steps\"");
            action.wheelSteps = a["steps"].get<float>();
        } else if (verb == "drag") {
            action.kind = ScriptAction::Kind::Drag;
            Target from, to;
            if (!a.contains("from") || !a.contains("to"))
                return fail("drag needs \"from\" and \"to\"");
            if (!ReadTarget(a["from"], resolver, from, error)) return fail("from: " + error);
            if (!ReadTarget(a["to"], resolver, to, error)) return fail("to: " + error);
            action.target = from.object;
            action.point = from.point;
            action.dropOn = to.object;
            action.toPoint = to.point;
        } else if (verb == "wait") {
            action.kind = ScriptAction::Kind::Wait;
            if (!a.contains("seconds") || !a["seconds"].is_number() ||
                a["seconds"].get<double>() < 0)
                return fail("wait needs \"seconds\" >= 0");
            action.seconds = a["seconds"].get<double>();
        } else if (verb == "frames") {
            action.kind = ScriptAction::Kind::Frames;
            if (!a.contains("count") || !a["count"].is_number_integer() ||
                a["count"].get<int>() < 0)
                return fail("frames needs \"count\" >= 0");
            action.frames = a["count"].get<int>();
        } else if (verb == "pause") {
            action.kind = ScriptAction::Kind::Pause;
        } else if (verb == "resume") {
            action.kind = ScriptAction::Kind::Resume;
        } else if (verb == "screenshot") {
            action.kind = ScriptAction::Kind::Screenshot;
            action.name = a.value("name", "screenshot-" + std::to_string(index));
            if (action.name.find('/') != std::string::npos ||
                action.name.find("..") != std::string::npos)
                return fail("a screenshot name is a plain file name");
        } else if (verb == "type") {
            action.kind = ScriptAction::Kind::Type;
            if (!a.contains("text") || !a["text"].is_string()) return fail("type needs \"text\"");
            action.text = a["text"].get<std::string>();
        } else if (verb == "quit") {
            action.kind = ScriptAction::Kind::Quit;
        } else {
            return fail("unknown action \"" + verb + "\"");
        }
        script.actions.push_back(std::move(action));
        ++index;
    }
    result.script = std::move(script);
    return result;
}

}  // namespace engine
