#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

// The frame loop and the services it was given. One frame: collect input, dispatch pointer
// events, advance the game clock, resume routines whose wait is over, advance tweens, start and
// update components, free what was destroyed and apply scene loads (the safe point), lay out the
// UI and draw it into a DrawList that the backend presents. The app going to the background
// reaches components as OnAppFocus(false) then OnAppPause(true); coming back as OnAppPause(false)
// then OnAppFocus(true). One engine runs at a time; Current() reaches it.
class Engine {
  public:
    // Drag threshold in reference canvas units (1080 × 1920 portrait).
    static constexpr float kDragThresholdUnits = 10.0f;

    Engine(Backend& backend, GameClock& gameClock, WallClock& wallClock, Random& random,
           Files& files);
    // Unloads every scene and clears the process-wide input and pointer state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Backend& GetBackend() { return backend_; }
    GameClock& GetGameClock() { return gameClock_; }
    WallClock& GetWallClock() { return wallClock_; }
    Random& GetRandom() { return random_; }
    Files& GetFiles() { return files_; }

    void Frame();
    // Frames until a quit event or RequestQuit.
    void Run();
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    bool Paused() const { return paused_; }

    // Game seconds the last frame advanced (0 on the first frame).
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    const DrawList& LastDrawList() const { return drawList_; }
    // Frames draw and present (the default); a run nobody watches (the balance simulator) may
    // skip both. Layout and every component's update still run.
    void SetDrawing(bool drawing) { drawing_ = drawing; }

  private:
    void HandleEvent(const InputEvent& e);
    void AdvanceMotion(float deltaSeconds);

    Backend& backend_;
    GameClock& gameClock_;
    WallClock& wallClock_;
    Random& random_;
    Files& files_;
    std::vector<InputEvent> events_;
    DrawList drawList_;
    SceneRenderer renderer_;
    double lastNow_ = 0.0;
    bool firstFrame_ = true;
    float deltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    bool quit_ = false;
    bool drawing_ = true;
    bool paused_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
