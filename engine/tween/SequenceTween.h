#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. Each nested tween starts (takes its start values) when the
// sequence reaches its place; the sequence's own ease maps its time before the nested tweens see
// it, and its loops replay the whole timeline (yoyo plays it backwards). Callbacks fire when the
// sequence's time passes them, in either direction. A sequence dies silently when its own target
// or the target of any nested tween is gone. Build nested sequences before placing them.
class SequenceTween final : public TweenCore {
  public:
    // A sequence's own time runs linearly unless an ease is set for it.
    SequenceTween() { ease = Ease::Linear; }

    // Places a tween at the end of the timeline.
    void Append(std::shared_ptr<TweenCore> tween);
    // Places a tween at the start of the last appended or joined one.
    void Join(std::shared_ptr<TweenCore> tween);
    // Places a tween at a time of the timeline.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    double Length() const { return length_; }
    bool TargetsAlive() const override;

  protected:
    void Apply(std::int64_t loop, double local, bool fireCallbacks) override;
    void ApplyRewound() override;

  private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        int order = 0;
        double End() const { return tween ? at + tween->EndTime() : at; }
    };

    void Place(double at, std::shared_ptr<TweenCore> tween);
    void Extend(double end);
    double InnerTime(std::int64_t loop, double local) const;
    double CycleStart(std::int64_t loop) const;
    double CycleEnd(std::int64_t loop) const;
    void MoveTo(double to, bool fireCallbacks);
    const std::vector<Item*>& Sorted();

    // A deque: callbacks may add items while the timeline walks pointers to the others.
    std::deque<Item> items_;
    std::vector<Item*> sorted_;
    bool sortedValid_ = false;
    int nextOrder_ = 0;
    double length_ = 0.0;
    double lastPlacedAt_ = 0.0;

    // Where the timeline was last shown; below zero before its first frame.
    double inner_ = -1.0;
    std::int64_t innerLoop_ = 0;
};

}  // namespace engine
