/*
 * Drives the engine by hand, one frame at a time. The input helpers queue an event on the backend
 * and then call Step, which advances the clock before it runs the frame, so the effects of an
 * event can be checked as soon as the helper returns. Tap and Drag are built from Press, MoveTo
 * and Release and so take several frames.
 */
#include "engine/headless/HeadlessHost.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSpace.h"

namespace engine {

HeadlessHost::HeadlessHost(Vec2 screenSize, std::uint64_t seed, std::filesystem::path resourcePath)
    : random_(seed),
      files_(std::make_unique<Files>(data_.Path(), std::move(resourcePath))),
      backend_(screenSize),
      engine_(std::make_unique<Engine>(backend_, clock_, clock_, random_, *files_)) {}

HeadlessHost::~HeadlessHost() {
    // The engine was given references to the clock, random source, files and backend, so it goes
    // first, while they still exist.
    engine_.reset();
}

void HeadlessHost::Step(double seconds) {
    clock_.Advance(seconds);
    engine_->Frame();
}

void HeadlessHost::StepFrames(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) Step(secondsEach);
}

void HeadlessHost::RunFor(double seconds, double frameSeconds) {
    // The small slack absorbs rounding: three steps of 1/60 may add up to just under 0.05, which
    // would otherwise cost a fourth frame. Time that is no multiple of the frame overshoots: 0.05
    // in frames of 0.02 runs three.
    const double end = clock_.Now() + seconds - 1e-9;
    while (clock_.Now() < end) Step(frameSeconds);
}

void HeadlessHost::QueuePointer(InputType type, Vec2 point, int pointerId) {
    InputEvent e;
    e.type = type;
    e.position = point;
    e.pointerId = pointerId;
    backend_.Queue(std::move(e));
}

void HeadlessHost::Press(Vec2 p, int id) {
    QueuePointer(InputType::PointerDown, p, id);
    Step();
}

void HeadlessHost::MoveTo(Vec2 p, int id) {
    QueuePointer(InputType::PointerMove, p, id);
    Step();
}

void HeadlessHost::Release(Vec2 p, int id) {
    QueuePointer(InputType::PointerUp, p, id);
    Step();
}

void HeadlessHost::Tap(Vec2 p, int id) {
    Press(p, id);
    Release(p, id);
}

void HeadlessHost::Tap(const SceneObject& object) {
    Tap(ScreenPointOf(object));
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int steps, int id) {
    Press(from, id);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x 0 to 100 the moves go to 25, 50, 75 and 100; with press and release
        // that makes 6 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t, id);
    }
    Release(to, id);
}

void HeadlessHost::Drag(const SceneObject& from, const SceneObject& to, int steps) {
    // Both points are taken before the press, so objects that move during the drag are not
    // followed.
    Drag(ScreenPointOf(from), ScreenPointOf(to), steps);
}

void HeadlessHost::Wheel(Vec2 p, float stepsAway) {
    InputEvent e;
    e.type = InputType::Wheel;
    e.position = p;
    e.wheel = {0, stepsAway};
    backend_.Queue(std::move(e));
    Step();
}

void HeadlessHost::TypeText(std::string text) {
    InputEvent e;
    e.type = InputType::TextInput;
    e.text = std::move(text);
    backend_.Queue(std::move(e));
    Step();
}

void HeadlessHost::PressKey(Key key) {
    InputEvent e;
    e.type = InputType::Key;
    e.key = key;
    backend_.Queue(std::move(e));
    Step();
}

void HeadlessHost::Pause() {
    InputEvent e;
    e.type = InputType::AppPause;
    backend_.Queue(std::move(e));
    Step();
}

void HeadlessHost::Resume() {
    InputEvent e;
    e.type = InputType::AppResume;
    backend_.Queue(std::move(e));
    Step();
}

Vec2 HeadlessHost::ScreenPointOf(const SceneObject& object) {
    return ScreenCenterOf(object);
}

}  // namespace engine
