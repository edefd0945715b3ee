#include "engine/script/Script.h"

#include "engine/core/JsonShape.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

// Upper bounds of the numbers a script gives: past them a run would overflow a counter or never
// end, so the script is refused instead.
constexpr double kMaxFindSeconds = 3600.0;
constexpr double kMaxSettleFrames = 3600.0;
// 366 days, in seconds.
constexpr double kMaxWaitSeconds = 366.0 * 24 * 3600;
constexpr double kMaxWheelSteps = 100.0;
// Must stay within int, since ReadAction casts the count to one.
constexpr long long kMaxFrames = 1000000;
// Whole numbers up to this size are exact in a float, so the cast to Vec2 loses no pixel.
constexpr double kMaxCoordinate = 1000000.0;
constexpr long long kMaxIndex = 1000000000;

// Thrown while one script is read; ParseScript turns it into the result's error.
struct ScriptError {
    // Says only what is wrong; the catching code puts the place in front.
    std::string text;
};

// Being noreturn lets callers use an iterator right after the check, and lets ReadTarget end
// without a return.
[[noreturn]] void Fail(std::string text) {
    throw ScriptError{std::move(text)};
}

std::string Member(std::string_view name) {
    return "member \"" + std::string(name) + "\"";
}

// A finite number in [0, max] (or [-max, max] when signed).
double ReadNumber(const json& owner, std::string_view name, double max, bool allowNegative) {
    const auto it = owner.find(name);
    if (it == owner.end()) Fail(Member(name) + " is missing");
    if (!it->is_number()) Fail(Member(name) + " must be a number");
    const double value = it->get<double>();
    // Every comparison with NaN is false, so the range tests alone would let it through.
    if (!std::isfinite(value) || value > max || value < (allowNegative ? -max : 0.0)) {
        // For a limit of 100 the pieces read "between -100 and 100" when negatives are allowed,
        // else "between 0 and 100".
        Fail(Member(name) + " must be " + (allowNegative ? "between -" : "between 0 and ") +
             (allowNegative ? std::to_string(static_cast<long long>(max)) + " and " : "") +
             std::to_string(static_cast<long long>(max)));
    }
    return value;
}

// Other types are refused, not converted; an empty text is accepted.
std::string ReadText(const json& owner, std::string_view name) {
    const auto it = owner.find(name);
    if (it == owner.end()) Fail(Member(name) + " is missing");
    if (!it->is_string()) Fail(Member(name) + " must be a text");
    return it->get<std::string>();
}

// ReadTarget fills one of the two members and leaves the other at its default.
struct Target {
    std::string object;
    std::optional<Vec2> point;
};

// A target is {"object": "Name"}, {"button": "Name"}, {"x": 10, "y": 20}, or a game-defined
// {"panel": 3}. `where` names the member holding the target for messages ("from", "to").
Target ReadTarget(const json& target, ScriptTargetResolver resolver, const std::string& where) {
    const std::string prefix = where.empty() ? "" : Member(where) + ": ";
    if (!target.is_object()) Fail(prefix + "a target must be an object");
    try {
        Target out;
        if (target.contains("object")) {
            out.object = ReadText(target, "object");
            return out;
        }
        if (target.contains("button")) {
            out.object = ReadText(target, "button");
            return out;
        }
        if (target.contains("x") || target.contains("y")) {
            const double x = ReadNumber(target, "x", kMaxCoordinate, true);
            const double y = ReadNumber(target, "y", kMaxCoordinate, true);
            out.point = Vec2{static_cast<float>(x), static_cast<float>(y)};
            return out;
        }
        if (resolver) {
            for (auto it = target.begin(); it != target.end(); ++it) {
                if (it.key() == "do" || resolver(it.key(), 0).empty()) continue;
                // A game target: a whole number of modest size.
                const json& value = it.value();
                const bool fits =
                    value.is_number_integer() &&
                    (value.is_number_unsigned() ? value.get<unsigned long long>() <= kMaxIndex
                                                : std::llabs(value.get<long long>()) <= kMaxIndex);
                if (!fits) {
                    Fail(Member(it.key()) + " must be a whole number up to " +
                         std::to_string(kMaxIndex));
                }
                out.object = resolver(it.key(), value.get<long long>());
                return out;
            }
        }
    } catch (const ScriptError& error) {
        Fail(prefix + error.text);
    }
    Fail(prefix +
         "no target (\"object\", \"button\", \"x\"/\"y\" or a game target such as "
         "\"panel\")");
}

ScriptAction ReadAction(const json& a, int index, ScriptTargetResolver resolver) {
    ScriptAction action;
    const std::string verb = ReadText(a, "do");
    if (verb == "tap" || verb == "press") {
        action.kind = ScriptAction::Kind::Tap;
        Target t = ReadTarget(a, resolver, "");
        action.target = t.object;
        action.point = t.point;
    } else if (verb == "wheel") {
        action.kind = ScriptAction::Kind::Wheel;
        Target t = ReadTarget(a, resolver, "");
        action.target = t.object;
        action.point = t.point;
        if (!a.contains("steps")) Fail(Member("steps") + " is missing: wheel needs \"steps\"");
        action.wheelSteps = static_cast<float>(ReadNumber(a, "steps", kMaxWheelSteps, true));
    } else if (verb == "drag") {
        action.kind = ScriptAction::Kind::Drag;
        if (!a.contains("from")) Fail(Member("from") + " is missing");
        if (!a.contains("to")) Fail(Member("to") + " is missing");
        Target from = ReadTarget(a["from"], resolver, "from");
        Target to = ReadTarget(a["to"], resolver, "to");
        action.target = from.object;
        action.point = from.point;
        action.dropOn = to.object;
        action.toPoint = to.point;
    } else if (verb == "wait") {
        action.kind = ScriptAction::Kind::Wait;
        action.seconds = ReadNumber(a, "seconds", kMaxWaitSeconds, false);
    } else if (verb == "frames") {
        action.kind = ScriptAction::Kind::Frames;
        const double count = ReadNumber(a, "count", static_cast<double>(kMaxFrames), false);
        if (std::trunc(count) != count) Fail(Member("count") + " must be a whole number");
        action.frames = static_cast<int>(count);
    } else if (verb == "pause") {
        action.kind = ScriptAction::Kind::Pause;
    } else if (verb == "resume") {
        action.kind = ScriptAction::Kind::Resume;
    } else if (verb == "screenshot") {
        action.kind = ScriptAction::Kind::Screenshot;
        action.name =
            a.contains("name") ? ReadText(a, "name") : "screenshot-" + std::to_string(index);
        if (action.name.empty() || action.name.find('/') != std::string::npos ||
            action.name.find("..") != std::string::npos)
            Fail(Member("name") + ": a screenshot name is a plain file name");
    } else if (verb == "type") {
        action.kind = ScriptAction::Kind::Type;
        action.text = ReadText(a, "text");
    } else if (verb == "quit") {
        action.kind = ScriptAction::Kind::Quit;
    } else {
        Fail(Member("do") + ": unknown action \"" + verb + "\"");
    }
    return action;
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text, ScriptTargetResolver resolver) {
    ScriptParseResult result;
    JsonLimits limits;
    limits.maxBytes = 16u << 20;
    if (auto problem = CheckJsonShape(text, limits)) {
        result.error = "the script is too large: " + *problem;
        return result;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        result.error = "the script is not JSON";
        return result;
    }
    Script script;
    const json* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("actions");
        if (it == doc.end()) {
            result.error = "the script has no \"actions\" list";
            return result;
        }
        list = &*it;
        try {
            if (doc.contains("findSeconds"))
                script.findSeconds = ReadNumber(doc, "findSeconds", kMaxFindSeconds, false);
            if (doc.contains("settleFrames"))
                script.settleFrames =
                    static_cast<int>(ReadNumber(doc, "settleFrames", kMaxSettleFrames, false));
        } catch (const ScriptError& error) {
            result.error = error.text;
            return result;
        }
    }
    if (!list->is_array()) {
        result.error = "\"actions\" must be a list";
        return result;
    }
    int index = 0;
    for (const json& a : *list) {
        std::string verb;
        try {
            if (!a.is_object()) Fail("an action must be an object");
            if (a.contains("do") && a["do"].is_string()) verb = a["do"].get<std::string>();
            script.actions.push_back(ReadAction(a, index, resolver));
        } catch (const ScriptError& error) {
            result.error = "action " + std::to_string(index) +
                           (verb.empty() ? std::string() : " (\"" + verb.substr(0, 40) + "\")") +
                           ": " + error.text;
            return result;
        }
        ++index;
    }
    result.script = std::move(script);
    return result;
}

}  // namespace engine
