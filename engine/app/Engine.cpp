#include "engine/app/Engine.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

Engine*& CurrentSlot() {
    static Engine* current = nullptr;
    return current;
}

// The tighter axis decides: a 540 × 1920 screen gives 0.5, so the 10-unit drag threshold becomes
// 5.
float ReferenceScale(Vec2 screen) {
    return std::min(screen.x / 1080.0f, screen.y / 1920.0f);
}

}  // namespace

Engine::Engine(Backend& backend, GameClock& gameClock, WallClock& wallClock, Random& random,
               Files& files)
    : backend_(backend),
      gameClock_(gameClock),
      wallClock_(wallClock),
      random_(random),
      files_(files),
      previous_(CurrentSlot()) {
    CurrentSlot() = this;
    Screen::SetMeasurer(&backend_.Text());
    Screen::SetSize(backend_.ScreenSize());
    const std::string platform = backend_.Platform().PlatformName();
    Input().SetMousePresent(platform != "Android" && platform != "iOS");
    Routines().SetClock(&gameClock_);
    Tweens().SetRandom(&random_);
    events_.reserve(64);
}

Engine::~Engine() {
    // Motion stops before the scenes unload, while the clock and random pointers stay set until
    // the scene reset is over, so teardown code can still reach them.
    Tweens().KillAll(false);
    Routines().StopAll();
    Scenes().Reset();
    Routines().SetClock(nullptr);
    Tweens().SetRandom(nullptr);
    Input().Reset();
    PointerEvents().Reset();
    Screen::SetMeasurer(nullptr);
    // Hands Current() back to the engine found at construction, so nested engines must be
    // destroyed in reverse order.
    CurrentSlot() = previous_;
}

Engine* Engine::Current() {
    return CurrentSlot();
}

void Engine::HandleEvent(const InputEvent& e) {
    switch (e.type) {
        case InputType::PointerDown:
        case InputType::PointerMove:
        case InputType::PointerUp:
        case InputType::Wheel:
            // A refused pointer event changes neither the input state nor the dispatcher.
            if (!Input().Accepts(e)) return;
            Input().Apply(e);
            PointerEvents().Handle(e);
            break;
        case InputType::TextInput:
        case InputType::Key:
            Input().Apply(e);
            InputField::RouteToFocused(e);
            break;
        case InputType::AppPause:
            if (paused_) return;
            paused_ = true;
            Scenes().BroadcastFocus(false);
            Scenes().BroadcastPause(true);
            break;
        case InputType::AppResume:
            if (!paused_) return;
            paused_ = false;
            Scenes().BroadcastPause(false);
            Scenes().BroadcastFocus(true);
            break;
        case InputType::Quit:
            quit_ = true;
            break;
        case InputType::Resize:
            break;
    }
}

void Engine::AdvanceMotion(float deltaSeconds) {
    Routines().Tick();
    Tweens().Update(deltaSeconds);
}

void Engine::Frame() {
    CurrentSlot() = this;
    const Vec2 screen = backend_.ScreenSize();
    Screen::SetSize(screen);
    Screen::SetMeasurer(&backend_.Text());
    PointerEvents().SetDragThreshold(kDragThresholdUnits * ReferenceScale(screen));

    // Input.
    Input().BeginFrame();
    events_.clear();
    backend_.PollEvents(events_);
    UpdateUiLayout(screen);
    for (const InputEvent& e : events_) HandleEvent(e);

    // Time.
    const double now = gameClock_.Now();
    deltaTime_ = firstFrame_ ? 0.0f : static_cast<float>(std::max(0.0, now - lastNow_));
    lastNow_ = now;
    firstFrame_ = false;
    ++frameCount_;

    AdvanceMotion(deltaTime_);
    Scenes().RunPendingStarts();
    Scenes().UpdateComponents(deltaTime_);
    Scenes().EndOfFrame();

    UpdateUiLayout(screen);
    if (!drawing_) return;
    renderer_.Render(drawList_, screen);
    backend_.Present(drawList_);
}

void Engine::Run() {
    while (!quit_) Frame();
}

}  // namespace engine
