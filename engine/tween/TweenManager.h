#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Tween.h"

namespace engine {

// Makes and plays tweens. A new tween waits for the next Update: it starts (takes its start
// values, fires OnStart) when its delay is over, advances by every Update's dt, and ends after
// its completion callback. The frame loop calls Update once a frame.
//
//   engine::Tweens().To([&] { return icon.Scale(); }, [&](Vec2 s) { icon.SetScale(s); },
//                       Vec2{1.3f, 1.3f}, 0.2f)
//       .SetEase(engine::Ease::InBounce).SetTarget(icon.Ref()).OnComplete([&] { ... });
class TweenManager {
  public:
    template <typename T>
    using Getter = std::function<T()>;
    template <typename T>
    using Setter = std::function<void(T)>;

    TweenManager();

    Tween To(Getter<float> get, Setter<float> set, float end, float seconds);
    Tween To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds);
    Tween To(Getter<Color> get, Setter<Color> set, Color end, float seconds);
    // An angle in degrees; Shortest turns at most half a turn, Beyond360 turns the whole way.
    Tween Rotate(Getter<float> get, Setter<float> set, float endDegrees, float seconds,
                 RotateMode mode = RotateMode::Shortest);
    // `count` hops of height `power` (along +y) on the way to `end`.
    Tween Jump(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float power, int count, float seconds);
    // Shakes around the value at the start and ends there (see ShakeTween).
    Tween Shake(Getter<Vec2> get, Setter<Vec2> set, float seconds, Vec2 strength, int vibrato = 10,
                float randomness = 90.0f, bool fadeOut = true);
    // Springs towards value + punch and settles back (see PunchTween).
    Tween Punch(Getter<Vec2> get, Setter<Vec2> set, Vec2 punch, float seconds, int vibrato = 10,
                float elasticity = 1.0f);
    // Types endText into a label (see TextTween); scrambleDigits shows random digits for the
    // letters not yet typed.
    Tween Text(std::function<void(const std::string&)> set, std::string endText, float seconds,
               bool richText = true, bool scrambleDigits = false);
    Sequence NewSequence();

    // Advances every playing tween by dt seconds. Tweens made during this call wait for the next.
    void Update(float dt);

    // Ends the tweens whose target is `target` (or whose id is `id`, or all of them). Without
    // complete they stop where they are and fire nothing; with complete they jump to the end and
    // fire their completion callbacks. Returns how many were ended.
    int KillTweensOf(const LifetimeRef& target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);

    bool IsTweening(const LifetimeRef& target) const;
    // Tweens playing or waiting to play (nested tweens of sequences not counted).
    std::size_t ActiveCount() const;

    // The random source of shakes and digit scrambling; nullptr selects the manager's own.
    void SetRandom(Random* random);
    Random& RandomSource() { return random_ != nullptr ? *random_ : ownRandom_; }

  private:
    Tween Add(std::shared_ptr<TweenCore> core);
    int KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete);
    void SweepWhenIdle();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    SeededRandom ownRandom_;
    Random* random_ = nullptr;
    int busy_ = 0;
};

// The process-wide manager that the frame loop updates.
TweenManager& Tweens();

}  // namespace engine
