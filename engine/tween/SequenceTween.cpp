#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A single frame that jumps over very many short loops replays at most this many of them.
constexpr int kMaxLoopsPerFrame = 1000;

}  // namespace

void SequenceTween::Place(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween.get() == this) return;
    if (tween->nested) {
        Log::Error(
            "a tween already placed in a sequence cannot join another; it stays where it is");
        return;
    }
    if (tween->Infinite()) {
        Log::Error("a tween with endless loops cannot play inside a sequence; it plays once");
        tween->loops = 1;
    }
    tween->nested = true;
    Item item;
    item.at = std::max(0.0, at);
    item.tween = std::move(tween);
    item.order = nextOrder_++;
    lastPlacedAt_ = item.at;
    Extend(item.End());
    items_.push_back(std::move(item));
    sortedValid_ = false;
}

void SequenceTween::Extend(double end) {
    length_ = std::max(length_, end);
    duration = length_;
}

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
    Place(length_, std::move(tween));
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
    Place(lastPlacedAt_, std::move(tween));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    Place(at, std::move(tween));
}

void SequenceTween::AppendInterval(double seconds) {
    Extend(length_ + std::max(0.0, seconds));
}

// Every item moves by the same amount, so the sorted order stays valid; lastPlacedAt_ moves too,
// so a following Join still lines up with the same tween.
void SequenceTween::PrependInterval(double seconds) {
    double shift = std::max(0.0, seconds);
    for (auto& item : items_) item.at += shift;
    lastPlacedAt_ += shift;
    Extend(length_ + shift);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    InsertCallback(length_, std::move(callback));
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(callback);
    item.order = nextOrder_++;
    Extend(item.at);
    items_.push_back(std::move(item));
    sortedValid_ = false;
}

// A nested tween that was killed no longer counts, so its lost target does not end the whole
// sequence.
bool SequenceTween::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    return std::all_of(items_.begin(), items_.end(), [](const Item& item) {
        return !item.tween || item.tween->killed || item.tween->TargetsAlive();
    });
}

const std::vector<SequenceTween::Item*>& SequenceTween::Sorted() {
    if (!sortedValid_) {
        sorted_.clear();
        for (auto& item : items_) sorted_.push_back(&item);
        // std::sort does not keep equal items in order, so the order number settles ties and items
        // at the same time run as they were added.
        std::sort(sorted_.begin(), sorted_.end(), [](const Item* a, const Item* b) {
            return a->at != b->at ? a->at < b->at : a->order < b->order;
        });
        sortedValid_ = true;
    }
    return sorted_;
}

// An ease that overshoots can give a time outside the timeline; MoveTo clamps it for each nested
// tween.
double SequenceTween::InnerTime(std::int64_t loop, double local) const {
    return static_cast<double>(Progress(loop, local)) * length_;
}

double SequenceTween::CycleStart(std::int64_t loop) const {
    return loopType == LoopType::Yoyo && loop % 2 != 0 ? length_ : 0.0;
}

double SequenceTween::CycleEnd(std::int64_t loop) const {
    return loopType == LoopType::Yoyo && loop % 2 != 0 ? 0.0 : length_;
}

void SequenceTween::MoveTo(double to, bool fireCallbacks) {
    const double from = inner_;
    // Copy: a callback may add items, which rebuilds the sorted list (the items stay in place).
    std::vector<Item*> items = Sorted();
    // Going forward, callbacks in (from, to] fire, and going back those in [to, from), so stopping
    // exactly on a callback does not fire it again when play goes on the same way.
    if (to >= from) {
        for (Item* item : items) {
            if (killed) return;
            if (item->tween) {
                if (item->at > to || item->End() < from || item->tween->killed) continue;
                item->tween->Goto(std::clamp(to - item->at, 0.0, item->tween->EndTime()),
                                  fireCallbacks);
            } else if (fireCallbacks && item->callback && item->at > from && item->at <= to) {
                // The time moves on before the callback, so a callback that completes or
                // rewinds this sequence does not run again.
                inner_ = item->at;
                item->callback();
            }
        }
    } else {
        // Backwards the items run in reverse, so where two tweens drive the same property the
        // earlier one writes last. Tweens that have not started are skipped, as they have no start
        // values to return to.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (killed) return;
            Item* item = *it;
            if (item->tween) {
                if (item->End() < to || item->at > from || item->tween->killed ||
                    !item->tween->started) {
                    continue;
                }
                item->tween->Goto(std::clamp(to - item->at, 0.0, item->tween->EndTime()),
                                  fireCallbacks);
            } else if (fireCallbacks && item->callback && item->at >= to && item->at < from) {
                inner_ = item->at;
                item->callback();
            }
        }
    }
    inner_ = to;
}

// For a length of 2 with restarting loops, a step from 1.5 in loop 0 to 0.5 in loop 1 moves to 2,
// silently back to 0, then on to 0.5. Yoyo needs no jump back, because each cycle starts where the
// previous one ended.
void SequenceTween::Apply(std::int64_t loop, double local, bool fireCallbacks) {
    int replayed = 0;
    while (innerLoop_ < loop && !killed) {
        MoveTo(CycleEnd(innerLoop_), fireCallbacks);
        ++innerLoop_;
        if (loopType != LoopType::Yoyo && !killed) {
            // A new loop starts from the beginning: nested tweens go back to their start values.
            MoveTo(0.0, false);
            // Below zero, so that a callback placed at 0 lies after the cursor and fires in the
            // new loop too.
            inner_ = -1.0;
        }
        if (++replayed >= kMaxLoopsPerFrame) innerLoop_ = loop;
    }
    while (innerLoop_ > loop && !killed) {
        MoveTo(CycleStart(innerLoop_), fireCallbacks);
        --innerLoop_;
        if (loopType != LoopType::Yoyo && !killed) MoveTo(length_, false);
    }
    if (!killed) MoveTo(InnerTime(loop, local), fireCallbacks);
}

// Reverse order lets the earliest tween of a property restore its value last. The cursor then
// returns to its state before the first frame.
void SequenceTween::ApplyRewound() {
    const auto& items = Sorted();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Item* item = *it;
        if (item->tween && item->tween->started && !item->tween->killed) {
            item->tween->Goto(0.0, false);
        }
    }
    inner_ = -1.0;
    innerLoop_ = 0;
}

}  // namespace engine
