/*
 * Connects the handles that callers hold with the shared tween cores that do the work. A Sequence
 * forwards each building call to its SequenceTween and returns itself, so calls can be chained; on
 * an empty handle they change nothing.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

// An empty handle or a tween already killed is left alone, and one that has completed is not
// completed again. The killed flag is set after Complete, so the jump to the end runs on a live
// tween.
void TweenHandle::Kill(bool complete) const {
    // The completion callback may destroy this handle (the view that holds it): keep the tween.
    std::shared_ptr<TweenCore> core = core_;
    if (!core || core->killed) return;
    if (complete && !core->completed) core->Complete();
    core->killed = true;
}

template <typename Self>
Self& TweenSettings<Self>::SetEase(std::string_view name) {
    if (auto ease = EaseFromName(name)) {
        return SetEase(*ease);
    }
    Log::Error("unknown ease \"" + std::string(name) + "\"; the ease is kept");
    return self();
}

// The template's SetEase body is visible only here, so both handle types must be instantiated here
// to link elsewhere.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

Sequence::Sequence(std::shared_ptr<SequenceTween> core)
    : TweenSettings<Sequence>(std::move(core)) {}

// The cast relies on core_ coming from the constructor above, which accepts only a SequenceTween.
SequenceTween* Sequence::sequence() const {
    return static_cast<SequenceTween*>(core_.get());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (core_) sequence()->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (core_) sequence()->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(double at, const TweenHandle& tween) {
    if (core_) sequence()->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (core_) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (core_) sequence()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) sequence()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (core_) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
