#include "game/ui/popups/SelfOpeningPopUps.h"

#include <utility>

namespace wagtide {

void SelfOpeningPopUps::Open(SelfOpeningPopUp kind, std::function<void()> open,
                             engine::LifetimeRef owner) {
    if (waiting_.empty() && !Held(kind)) {
        open();
        return;
    }
    waiting_.push_back({kind, std::move(open), std::move(owner)});
}

void SelfOpeningPopUps::Update(float) {
    while (!waiting_.empty() && !Held(waiting_.front().kind)) {
        Request next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.owner.Alive()) next.open();
    }
}

void OpenSelfOpening(SelfOpeningPopUps* popUps, SelfOpeningPopUp kind, std::function<void()> open,
                     engine::LifetimeRef owner) {
    if (popUps != nullptr) {
        popUps->Open(kind, std::move(open), std::move(owner));
    } else {
        open();
    }
}

}  // namespace wagtide
