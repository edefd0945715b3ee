#pragma once

#include <deque>
#include <functional>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace wagtide {

// Pop-ups that open by themselves, not at a tap: the wheel of fortune, the level-up panel, a map
// area's introduction.
enum class SelfOpeningPopUp { Wheel, LevelUp, AreaIntroduction };

// Lets a pop-up that opens by itself wait while something holds it (the first-time tutorial
// while its step points at a control the pop-up would cover). Held pop-ups open in the order
// they asked once nothing holds their kind (a held kind does not keep another waiting); one
// whose owner is gone by then does not open.
class SelfOpeningPopUps : public engine::Component {
  public:
    // Opens at once when nothing holds this kind of pop-up, else as soon as nothing does.
    void Open(SelfOpeningPopUp kind, std::function<void()> open, engine::LifetimeRef owner);
    bool Waiting() const { return !waiting_.empty(); }
    // Opens what waits and is no longer held; every frame does.
    void OpenWaiting();

    // Whether a kind of pop-up has to wait now; none waits without one.
    std::function<bool(SelfOpeningPopUp)> hold;

  protected:
    void Update(float deltaSeconds) override;

  private:
    bool Held(SelfOpeningPopUp kind) const { return hold && hold(kind); }

    struct Request {
        SelfOpeningPopUp kind;
        std::function<void()> open;
        engine::LifetimeRef owner;
    };
    std::deque<Request> waiting_;
};

// Opens through `popUps` when there is one, else at once.
void OpenSelfOpening(SelfOpeningPopUps* popUps, SelfOpeningPopUp kind, std::function<void()> open,
                     engine::LifetimeRef owner);

}  // namespace wagtide
