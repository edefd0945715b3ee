#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TempDataFolder.h"

namespace engine {

class SceneObject;

// Everything a test needs to run the engine with no window: a manual clock, a seeded random
// source, a temporary persistent data folder, the headless backend and the engine itself.
// Frames advance only when asked; pointer helpers press, drag and release by screen point or by
// scene object, one frame per step, as a finger would.
class HeadlessHost {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessHost(Vec2 screenSize = {1080.0f, 1920.0f}, std::uint64_t seed = 1,
                          std::filesystem::path resourcePath = {});
    ~HeadlessHost();

    ManualClock& Clock() { return clock_; }
    SeededRandom& Rng() { return random_; }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }
    Files& GetFiles() { return *files_; }
    HeadlessBackend& Backend() { return backend_; }
    Engine& GetEngine() { return *engine_; }
    const RecordedFrame& LastFrame() const { return backend_.LastFrame(); }

    // Advances the clock by `seconds`, then runs one frame.
    void Step(double seconds = kFrameSeconds);
    void StepFrames(int frames, double secondsEach = kFrameSeconds);
    // Frames of `frameSeconds` until `seconds` of game time have passed.
    void RunFor(double seconds, double frameSeconds = kFrameSeconds);

    // Pointer input, each followed by one frame.
    void Press(Vec2 screenPoint, int pointerId = 0);
    void MoveTo(Vec2 screenPoint, int pointerId = 0);
    void Release(Vec2 screenPoint, int pointerId = 0);
    void Tap(Vec2 screenPoint, int pointerId = 0);
    void Tap(const SceneObject& object);
    void Press(const SceneObject& object) { Press(ScreenPointOf(object)); }
    void MoveTo(const SceneObject& object) { MoveTo(ScreenPointOf(object)); }
    void Release(const SceneObject& object) { Release(ScreenPointOf(object)); }
    // Press at `from`, `steps` moves to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 8, int pointerId = 0);
    void Drag(const SceneObject& from, const SceneObject& to, int steps = 8);
    void Wheel(Vec2 screenPoint, float stepsAway);
    // Keyboard and app events, each followed by one frame.
    void TypeText(std::string text);
    void PressKey(Key key);
    void Pause();
    void Resume();

    // The screen point of the centre of an object's rectangle (through the main camera for
    // world objects).
    static Vec2 ScreenPointOf(const SceneObject& object);

  private:
    void QueuePointer(InputType type, Vec2 point, int pointerId);

    ManualClock clock_;
    SeededRandom random_;
    TempDataFolder data_;
    std::unique_ptr<Files> files_;
    HeadlessBackend backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
