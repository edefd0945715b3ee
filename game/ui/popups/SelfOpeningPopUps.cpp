#include "game/ui/popups/SelfOpeningPopUps.h"

#include <utility>

namespace wagtide {

void SelfOpeningPopUps::Open(SelfOpeningPopUp kind, std::function<void()> open,
                             engine::LifetimeRef owner) {
    if (!Held(kind)) {
        open();
        return;
    }
    waiting_.push_back({kind, std::move(open), std::move(owner)});
}

void SelfOpeningPopUps::Update(float) {
    OpenWaiting();
}

void SelfOpeningPopUps::OpenWaiting() {
    for (std::size_t i = 0; i < waiting_.size();) {
        if (Held(waiting_[i].kind)) {
            ++i;
            continue;
        }
        Request next = std::move(waiting_[i]);
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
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
