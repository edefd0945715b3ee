#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptedInput.h"

namespace engine {

class Engine;
class SceneObject;

// Plays a script frame by frame: taps and drags go in as pointer events through the event
// system, waits advance the manual clock (in steps, so once-a-second routines run as they would),
// and screenshots are written by the backend. Every action is logged as "script: ...".
class ScriptPlayer {
  public:
    struct Settings {
        double frameSeconds = 1.0 / 60.0;  // game time of a frame between input events
        int settleFrames = 45;             // frames after a tap or drag for animations to finish
        int appearFrames = 45;             // frames for a target that has just appeared to start
        int dragSteps = 8;                 // pointer moves between press and release
        double findSeconds = 20.0;         // real seconds to wait for a target to appear
        double waitStepSeconds = 1.0;      // largest clock step of a wait
        std::filesystem::path screenshotFolder = ".";
    };

    ScriptPlayer(Engine& engine, ScriptedInput& input, ManualClock& clock, Settings settings);

    // Plays every action; false (with an error line) at the first action that cannot be played.
    bool Play(const Script& script);
    // True once a quit action ran.
    bool Quit() const { return quit_; }

    // One frame after advancing the clock by seconds.
    void StepFrame(double seconds);

  private:
    bool PlayAction(const ScriptAction& action);
    bool Locate(const std::string& objectName, const std::optional<Vec2>& point, Vec2& out);
    void Settle(int frames);

    Engine& engine_;
    ScriptedInput& input_;
    ManualClock& clock_;
    Settings settings_;
    bool quit_ = false;
    std::uint64_t sceneSeen_ = 0;
    int framesInScene_ = 0;
};

}  // namespace engine
