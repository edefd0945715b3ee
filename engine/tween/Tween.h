#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A handle to a tween or sequence made by the tween manager. Copies name the same tween; a
// handle stays safe to use after the tween ended (it just reports inactive). An empty handle
// ignores everything.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Still playing or waiting to play: not yet completed, killed or dead with its target.
    bool IsActive() const { return core_ && !core_->killed && !core_->completed; }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    // Reached its end (whether by playing or by Complete()).
    bool IsComplete() const { return core_ && core_->completed; }
    bool HasStarted() const { return core_ && core_->started; }
    double Elapsed() const { return core_ ? core_->elapsed : 0.0; }
    double Duration() const { return core_ ? core_->duration : 0.0; }

    // Stops the tween where it is, without its completion callback; with complete set it
    // first jumps to the end and fires the completion callback.
    void Kill(bool complete = false) const;
    // Jumps to the end, fires the completion callback and ends the tween.
    void Complete() const { Kill(true); }
    // Back to the start values and paused; Play() runs it again (start values are kept).
    void Rewind() const {
        if (core_) core_->Rewind();
    }
    void Pause() const {
        if (core_) core_->paused = true;
    }
    void Play() const {
        if (core_) core_->paused = false;
    }

    const std::shared_ptr<TweenCore>& Core() const { return core_; }
    bool operator==(const TweenHandle& other) const { return core_ == other.core_; }

  protected:
    std::shared_ptr<TweenCore> core_;
};

// The settings every tween and sequence shares, each returning the handle for chaining.
template <typename Self>
class TweenSettings : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    // The default ease is kDefaultEase (OutQuad) for tweens and Linear for sequences.
    Self& SetEase(Ease ease) {
        if (core_) core_->ease = ease;
        return self();
    }
    // By standard name ("InOutQuad"); an unknown name logs an error and keeps the ease.
    Self& SetEase(std::string_view name);
    Self& SetDelay(double seconds) {
        if (core_) core_->delay = seconds < 0.0 ? 0.0 : seconds;
        return self();
    }
    // loops < 0: forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = loops;
            core_->loopType = type;
        }
        return self();
    }
    // The object the tween animates: when it is gone the tween dies silently.
    Self& SetTarget(const LifetimeRef& target) {
        if (core_) {
            core_->hasTarget = true;
            core_->target = target;
        }
        return self();
    }
    // Something else the tween needs (a component it writes to): when it is gone the tween
    // dies silently too. Kill-by-target still goes by SetTarget.
    Self& AlsoRequire(const LifetimeRef& other) {
        if (core_) {
            core_->hasGuard = true;
            core_->guard = other;
        }
        return self();
    }
    // A name under which TweenManager::KillById finds the tween.
    Self& SetId(std::string id) {
        if (core_) core_->id = std::move(id);
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        if (core_) core_->SetRelative(relative);
        return self();
    }
    // Plays from the given value to the value the property has when the tween starts.
    Self& From() {
        if (core_) core_->SetFrom();
        return self();
    }
    Self& OnStart(std::function<void()> callback) {
        if (core_) core_->onStart = std::move(callback);
        return self();
    }
    Self& OnUpdate(std::function<void()> callback) {
        if (core_) core_->onUpdate = std::move(callback);
        return self();
    }
    Self& OnComplete(std::function<void()> callback) {
        if (core_) core_->onComplete = std::move(callback);
        return self();
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
  public:
    using TweenSettings<Tween>::TweenSettings;
};

class SequenceTween;

// A timeline of tweens, intervals and callbacks (see SequenceTween). A tween placed in a
// sequence is driven by it from then on.
class Sequence : public TweenSettings<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTween> core);

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double at, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

  private:
    SequenceTween* sequence() const;
};

}  // namespace engine
