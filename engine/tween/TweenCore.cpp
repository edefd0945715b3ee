/*
 * Turns a time counted from creation into a loop number and a position inside that loop, and
 * passes both to the virtual Apply that shows the value. Begin runs once, the first time the delay
 * is over, so Apply can rely on the start values. Callbacks can kill the tween, so killed is
 * tested again after steps that may run them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

double TweenCore::EndTime() const {
    return delay + duration * (Infinite() ? 1 : LoopCount());
}

std::int64_t TweenCore::CurrentLoop() const {
    double t = elapsed - delay;
    if (t <= 0.0 || duration <= 0.0) return 0;
    return static_cast<std::int64_t>(std::floor(t / duration));
}

float TweenCore::Progress(std::int64_t loop, double local) const {
    double p = duration > 0.0 ? std::clamp(local / duration, 0.0, 1.0) : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 != 0) p = 1.0 - p;
    return EaseValue(ease, static_cast<float>(p));
}

void TweenCore::Goto(double time, bool fireCallbacks) {
    if (killed) return;
    elapsed = time;
    if (!TargetsAlive()) {
        killed = true;
        return;
    }
    if (time < delay) {
        if (started) ApplyRewound();
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (fireCallbacks && onStart) onStart();
        if (killed) return;
    }
    double t = time - delay;
    // The end is shown as the last loop at its full duration: with duration 2 and 3 loops, t = 6
    // gives Apply(2, 2.0), whereas the floor below would give loop 3 at 0.
    if (!Infinite() && t >= duration * LoopCount()) {
        Apply(LoopCount() - 1, duration, fireCallbacks);
        if (killed) return;
        if (fireCallbacks && onUpdate) onUpdate();
        // Staying past the end repeats Apply and onUpdate, but onComplete does not fire again
        // unless a step back has cleared completed.
        if (!completed && !killed) {
            completed = true;
            if (fireCallbacks && onComplete) onComplete();
        }
        return;
    }
    completed = false;
    std::int64_t loop = duration > 0.0 ? static_cast<std::int64_t>(std::floor(t / duration)) : 0;
    Apply(loop, t - static_cast<double>(loop) * duration, fireCallbacks);
    if (!killed && fireCallbacks && onUpdate) onUpdate();
}

void TweenCore::Complete() {
    if (killed) return;
    if (!TargetsAlive()) {
        killed = true;
        return;
    }
    if (!Infinite()) {
        Goto(EndTime());
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
        if (killed) return;
    }
    // Odd yoyo loops finish back at the start value, so loop 0 is used to land on the end value.
    std::int64_t loop = loopType == LoopType::Yoyo ? 0 : CurrentLoop();
    Apply(loop, duration, true);
    if (killed) return;
    if (onUpdate) onUpdate();
    completed = true;
    if (!killed && onComplete) onComplete();
}

void TweenCore::Rewind() {
    if (killed) return;
    if (started && TargetsAlive()) ApplyRewound();
    elapsed = 0.0;
    completed = false;
    paused = true;
}

}  // namespace engine
