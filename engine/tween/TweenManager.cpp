/*
 * Wraps each request in a TweenCore subclass, keeps it in one list and steps that list by dt. The
 * list shares ownership with the returned handles, so a tween plays on without a handle, and a
 * handle stays usable after its entry is swept. Callbacks may add or kill tweens in the middle of
 * a walk, so Update and the kill calls raise busy_ while they walk, and ended entries are erased
 * only once it is back to zero.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TextTween.h"

namespace engine {
namespace {

// A nested core counts as ended for this list only: its sequence drives it, so Update must not
// advance it a second time and the sweep drops it.
bool Ended(const TweenCore& core) {
    return core.killed || core.completed || core.nested;
}

}  // namespace

TweenManager::TweenManager() = default;

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    tweens_.push_back(core);
    return Tween(std::move(core));
}

Tween TweenManager::To(Getter<float> get, Setter<float> set, float end, float seconds) {
    return Add(
        std::make_shared<PropertyTween<float>>(std::move(get), std::move(set), end, seconds));
}

Tween TweenManager::To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds) {
    return Add(std::make_shared<PropertyTween<Vec2>>(std::move(get), std::move(set), end, seconds));
}

Tween TweenManager::To(Getter<Color> get, Setter<Color> set, Color end, float seconds) {
    return Add(
        std::make_shared<PropertyTween<Color>>(std::move(get), std::move(set), end, seconds));
}

Tween TweenManager::Rotate(Getter<float> get, Setter<float> set, float endDegrees, float seconds,
                           RotateMode mode) {
    return Add(
        std::make_shared<RotateTween>(std::move(get), std::move(set), endDegrees, seconds, mode));
}

Tween TweenManager::Jump(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float power, int count,
                         float seconds) {
    return Add(
        std::make_shared<JumpTween>(std::move(get), std::move(set), end, power, count, seconds));
}

Tween TweenManager::Shake(Getter<Vec2> get, Setter<Vec2> set, float seconds, Vec2 strength,
                          int vibrato, float randomness, bool fadeOut) {
    // The random source is picked when the tween is made, so a later SetRandom does not redirect
    // this one.
    return Add(std::make_shared<ShakeTween>(std::move(get), std::move(set), seconds, strength,
                                            vibrato, randomness, fadeOut, RandomSource()));
}

Tween TweenManager::Punch(Getter<Vec2> get, Setter<Vec2> set, Vec2 punch, float seconds,
                          int vibrato, float elasticity) {
    return Add(std::make_shared<PunchTween>(std::move(get), std::move(set), punch, seconds, vibrato,
                                            elasticity));
}

Tween TweenManager::Text(std::function<void(const std::string&)> set, std::string endText,
                         float seconds, bool richText, bool scrambleDigits) {
    return Add(std::make_shared<TextTween>(std::move(set), std::move(endText), seconds, richText,
                                           scrambleDigits ? &RandomSource() : nullptr));
}

Sequence TweenManager::NewSequence() {
    auto core = std::make_shared<SequenceTween>();
    tweens_.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Update(float dt) {
    ++busy_;
    // Tweens made by callbacks during this update are appended and wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the core alive and reachable if a callback appends a tween and
        // the vector reallocates.
        std::shared_ptr<TweenCore> core = tweens_[i];
        if (Ended(*core) || core->paused) continue;
        try {
            core->Advance(dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween ended by an exception in a callback: ") + e.what());
            core->killed = true;
        } catch (...) {
            Log::Error("tween ended by an exception in a callback");
            core->killed = true;
        }
        // A completed core is also killed, so later Goto, Rewind and Complete calls through a kept
        // handle do nothing.
        if (core->completed) core->killed = true;
    }
    --busy_;
    SweepWhenIdle();
}

// Tweens that completion callbacks append during the walk are matched too, since the size is read
// again at each step. Ended entries stay in place until the sweep, so the indexes hold.
int TweenManager::KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete) {
    ++busy_;
    int ended = 0;
    // Index loop: completion callbacks may make new tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> core = tweens_[i];
        if (Ended(*core) || !match(*core)) continue;
        Tween(core).Kill(complete);
        ++ended;
    }
    --busy_;
    SweepWhenIdle();
    return ended;
}

int TweenManager::KillTweensOf(const LifetimeRef& target, bool complete) {
    return KillMatching(
        [&](const TweenCore& core) { return core.hasTarget && core.target == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // Tweens without a name have an empty id, so an empty argument is refused; otherwise it would
    // match all of them.
    return KillMatching([&](const TweenCore& core) { return !id.empty() && core.id == id; },
                        complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const LifetimeRef& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& core) {
        return !Ended(*core) && core->hasTarget && core->target == target;
    });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& core) { return !Ended(*core); }));
}

// The pointer is not owned: the source has to stay valid until it is replaced or set to null.
void TweenManager::SetRandom(Random* random) {
    random_ = random;
}

// When a callback calls KillById during Update, busy_ goes 1, 2, 1, so the inner call erases
// nothing and the outer loop's indexes stay right.
void TweenManager::SweepWhenIdle() {
    if (busy_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& core) { return Ended(*core); }),
                  tweens_.end());
}

TweenManager& Tweens() {
    static TweenManager manager;
    return manager;
}

}  // namespace engine
