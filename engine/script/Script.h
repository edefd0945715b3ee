#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One step of a scripted run. Targets are scene objects by name (their centre on screen) or
// screen points in pixels.
struct ScriptAction {
    enum class Kind { Tap, Drag, Wheel, Wait, Frames, Pause, Resume, Screenshot, Quit, Type };
    Kind kind = Kind::Frames;
    std::string target;           // tap: the object; drag: the object dragged from
    std::string dropOn;           // drag: the object dropped on
    std::optional<Vec2> point;    // tap or drag start as a screen point instead of an object
    std::optional<Vec2> toPoint;  // drag end as a screen point
    double seconds = 0.0;         // wait: game seconds
    int frames = 0;               // frames: how many
    std::string name;             // screenshot: file name without extension
    float wheelSteps = 0.0f;      // wheel: steps turned, positive away from the user
    std::string text;             // type: the text typed into the focused field
};

// A list of actions read from JSON:
//   {"actions": [{"do": "tap", "object": "Panel_3"}, {"do": "wait", "seconds": 60}, ...]}
// Names that a game defines (for example "panel": 3) are turned into object names by the
// resolver the caller passes to Parse.
struct Script {
    std::vector<ScriptAction> actions;
    // "findSeconds": how long (real seconds) an action waits for its target to appear.
    std::optional<double> findSeconds;
    // "settleFrames": frames run after a tap or a drag before the next action (0 to look at the
    // frames of an animation from its first).
    std::optional<int> settleFrames;
};

struct ScriptParseResult {
    std::optional<Script> script;
    std::string error;  // "action 3: ..." when the text is not a valid script
};

// Maps a game-defined target of an action (a JSON object) to a scene object name, or returns
// an empty string when the action names its target with "object" / "to" itself.
using ScriptTargetResolver = std::string (*)(std::string_view key, long long value);

ScriptParseResult ParseScript(std::string_view json, ScriptTargetResolver resolver = nullptr);

}  // namespace engine
