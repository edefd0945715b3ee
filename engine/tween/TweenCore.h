#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween with several loops plays them: each loop from the start again, back and forth,
// or each loop continuing from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// The timeline shared by every tween and sequence: a delay, then `loops` cycles of `duration`
// seconds (loops < 0: forever). Goto() puts the tween at a point of that timeline, starting it
// (start values taken, OnStart) the first time the delay is over, and completing it (OnComplete)
// when the end is reached. Tweens are driven by the tween manager, or by their sequence.
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // Settings.
    double delay = 0.0;
    double duration = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool hasTarget = false;
    LifetimeRef target;
    // Something else the tween writes to (a component of the target object).
    bool hasGuard = false;
    LifetimeRef guard;
    std::string id;

    // State.
    double elapsed = 0.0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    // Owned by a sequence, which drives it; the manager leaves it alone.
    bool nested = false;

    bool Infinite() const { return loops < 0; }
    int LoopCount() const { return loops == 0 ? 1 : loops; }
    // Delay plus every loop; for endless tweens the delay plus one loop.
    double EndTime() const;

    // Moves the tween to `time` seconds after it was created (delay included) and shows that
    // point. Callbacks fire only when fireCallbacks is set.
    void Goto(double time, bool fireCallbacks = true);
    void Advance(double dt) { Goto(elapsed + dt); }
    // Jumps to the end (for an endless tween, the end of the current loop) and fires OnComplete.
    void Complete();
    // Back to the start values, paused; OnStart does not fire again.
    void Rewind();

    // Whether everything the tween animates still exists. A tween whose target is gone is killed
    // without touching it and without callbacks.
    virtual bool TargetsAlive() const {
        return (!hasTarget || target.Alive()) && (!hasGuard || guard.Alive());
    }
    virtual void SetRelative(bool /*relative*/) {}
    virtual void SetFrom() {}

  protected:
    // Takes the start values; called once, when the tween actually starts.
    virtual void Begin() {}
    // Shows loop `loop` at `local` seconds into it (0 <= local <= duration).
    virtual void Apply(std::int64_t loop, double local, bool fireCallbacks) = 0;
    // Shows the start values again (used by Rewind and by a sequence going backwards).
    virtual void ApplyRewound() { Apply(0, 0.0, false); }

    // The eased fraction for a point of a loop, reversed on the way back of a yoyo.
    float Progress(std::int64_t loop, double local) const;

  private:
    std::int64_t CurrentLoop() const;
};

}  // namespace engine
