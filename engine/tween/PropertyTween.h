#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Animates one property, read and written through a getter and a setter, from the value it has
// when the tween starts (after its delay) to an end value.
//  - relative: the end value is an offset added to the start value;
//  - from: the given value is where the property jumps when the tween starts, and the tween
//    goes from there back to the value the property had;
//  - incremental loops: every loop moves on by (end - start).
template <typename T>
class PropertyTween : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(Getter getter, Setter setter, T end, double seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {
        duration = seconds;
    }

    void SetRelative(bool relative) override { relative_ = relative; }
    void SetFrom() override { from_ = true; }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

  protected:
    using V = TweenValue<T>;

    void Begin() override {
        T current = getter_ ? getter_() : T{};
        T given = relative_ ? V::Add(current, endSetting_) : endSetting_;
        if (from_) {
            start_ = given;
            end_ = current;
            if (setter_) setter_(start_);
        } else {
            start_ = current;
            end_ = given;
        }
        AdjustEnds(start_, end_);
    }

    // Lets a subclass change the taken start and end values (rotation takes the shortest way).
    virtual void AdjustEnds(T& /*start*/, T& /*end*/) {}

    T ValueAt(std::int64_t loop, double local) const {
        float e = Progress(loop, local);
        if (loopType == LoopType::Incremental && loop > 0) {
            T step = V::Scale(V::Subtract(end_, start_), static_cast<float>(loop));
            return V::Lerp(V::Add(start_, step), V::Add(end_, step), e);
        }
        return V::Lerp(start_, end_, e);
    }

    void Apply(std::int64_t loop, double local, bool /*fireCallbacks*/) override {
        if (setter_) setter_(ValueAt(loop, local));
    }

    Getter getter_;
    Setter setter_;
    T endSetting_;
    T start_{};
    T end_{};
    bool relative_ = false;
    bool from_ = false;
};

}  // namespace engine
