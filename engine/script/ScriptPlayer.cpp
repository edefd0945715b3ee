#include "engine/script/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ScriptPlayer::ScriptPlayer(Engine& engine, ScriptedInput& input, ManualClock& clock,
                           Settings settings)
    : engine_(engine), input_(input), clock_(clock), settings_(std::move(settings)) {}

// Locate relies on the count kept here. The frame after which a new scene id is first seen leaves
// framesInScene_ at 0, the next one makes it 1, then 2, and so on.
void ScriptPlayer::StepFrame(double seconds) {
    clock_.Advance(seconds);
    engine_.Frame();
    // A scene is known by the identity of its first root object, which is never reused.
    const Scene* active = Scenes().ActiveScene();
    // Id 0 stands for no active scene or one without root objects.
    const std::uint64_t scene = active && active->RootCount() > 0 ? active->Root(0)->Id() : 0;
    if (scene != sceneSeen_) {
        sceneSeen_ = scene;
        framesInScene_ = 0;
    } else {
        ++framesInScene_;
    }
}

void ScriptPlayer::Settle(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame(settings_.frameSeconds);
}

bool ScriptPlayer::Locate(const std::string& objectName, const std::optional<Vec2>& point,
                          Vec2& out) {
    if (point) {
        out = *point;
        return true;
    }
    // Frames go on while the target is not there yet (a scene still loading, a download under
    // way); the search is bounded by real time, since downloads take real time.
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(static_cast<long>(settings_.findSeconds * 1000));
    bool waited = false;
    int framesWaited = 0;
    constexpr int kSpinFrames = 300;
    for (;;) {
        SceneObject* object = Scenes().FindByName(objectName);
        if (object && object->ActiveInHierarchy()) {
            if (waited || framesInScene_ < 2) {
                // It has just appeared, or its scene has just been built: let the scene start
                // its managers and settle before using it.
                Settle(std::max(1, settings_.appearFrames));
                waited = false;
                continue;
            }
            out = object->WorldCenter();
            // An object of the world (a world canvas) is where the camera shows it.
            const Canvas* canvas = Canvas::Of(*object);
            if (canvas && canvas->renderMode == CanvasRenderMode::WorldSpace) {
                if (const Camera* camera = Camera::Main()) out = camera->WorldToScreen(out);
            }
            return true;
        }
        waited = true;
        if (std::chrono::steady_clock::now() > deadline) break;
        StepFrame(settings_.frameSeconds);
        // Past a few seconds of game time the wait is for something real (a download): give it
        // real time instead of spinning.
        if (++framesWaited > kSpinFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Log::Error("script: no active object \"" + objectName + "\"");
    return false;
}

bool ScriptPlayer::Play(const Script& script) {
    if (script.findSeconds) settings_.findSeconds = *script.findSeconds;
    if (script.settleFrames) settings_.settleFrames = *script.settleFrames;
    for (const ScriptAction& action : script.actions) {
        if (quit_ || engine_.QuitRequested()) break;
        if (!PlayAction(action)) return false;
    }
    return true;
}

bool ScriptPlayer::PlayAction(const ScriptAction& action) {
    using Kind = ScriptAction::Kind;
    auto pointer = [](InputType type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        return e;
    };
    switch (action.kind) {
        case Kind::Tap: {
            Vec2 at;
            if (!Locate(action.target, action.point, at)) return false;
            Log::Info("script: tap " +
                      (action.target.empty() ? std::string("point") : action.target));
            input_.Queue(pointer(InputType::PointerDown, at));
            StepFrame(settings_.frameSeconds);
            input_.Queue(pointer(InputType::PointerUp, at));
            StepFrame(settings_.frameSeconds);
            Settle(settings_.settleFrames);
            return true;
        }
        case Kind::Wheel: {
            Vec2 at;
            if (!Locate(action.target, action.point, at)) return false;
            Log::Info("script: wheel " + std::to_string(action.wheelSteps));
            InputEvent e = pointer(InputType::Wheel, at);
            e.wheel = {0, action.wheelSteps};
            input_.Queue(e);
            StepFrame(settings_.frameSeconds);
            Settle(settings_.settleFrames);
            return true;
        }
        case Kind::Drag: {
            Vec2 from, to;
            if (!Locate(action.target, action.point, from)) return false;
            if (!Locate(action.dropOn, action.toPoint, to)) return false;
            Log::Info("script: drag " + action.target + " to " + action.dropOn);
            input_.Queue(pointer(InputType::PointerDown, from));
            StepFrame(settings_.frameSeconds);
            const int steps = std::max(1, settings_.dragSteps);
            for (int i = 1; i <= steps; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(steps);
                input_.Queue(pointer(InputType::PointerMove, from + (to - from) * t));
                StepFrame(settings_.frameSeconds);
            }
            input_.Queue(pointer(InputType::PointerUp, to));
            StepFrame(settings_.frameSeconds);
            Settle(settings_.settleFrames);
            return true;
        }
        case Kind::Wait: {
            Log::Info("script: wait " + std::to_string(action.seconds) + " s");
            double left = action.seconds;
            while (left > 1e-9) {
                double step = std::min(left, settings_.waitStepSeconds);
                StepFrame(step);
                left -= step;
            }
            return true;
        }
        case Kind::Frames:
            for (int i = 0; i < action.frames; ++i) StepFrame(settings_.frameSeconds);
            return true;
        case Kind::Pause:
        case Kind::Resume: {
            Log::Info(action.kind == Kind::Pause ? "script: pause" : "script: resume");
            InputEvent e;
            e.type = action.kind == Kind::Pause ? InputType::AppPause : InputType::AppResume;
            input_.Queue(e);
            StepFrame(settings_.frameSeconds);
            return true;
        }
        case Kind::Screenshot: {
            auto path = settings_.screenshotFolder / (action.name + ".png");
            StepFrame(settings_.frameSeconds);
            if (input_.SaveScreenshot(path))
                Log::Info("script: screenshot " + path.string());
            else
                Log::Info("script: screenshot " + action.name +
                          " skipped (no picture in this backend)");
            return true;
        }
        case Kind::Type: {
            InputEvent e;
            e.type = InputType::TextInput;
            e.text = action.text;
            input_.Queue(std::move(e));
            StepFrame(settings_.frameSeconds);
            return true;
        }
        case Kind::Quit:
            Log::Info("script: quit");
            quit_ = true;
            engine_.RequestQuit();
            return true;
    }
    return true;
}

}  // namespace engine
