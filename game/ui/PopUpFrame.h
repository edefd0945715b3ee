#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/UiButton.h"

namespace wagtide {

// Opens and closes a pop-up: the backdrop fades in while the window pops up with a small
// overshoot; closing shrinks it away and hides the whole pop-up.
class PopUpFrame : public engine::Component {
  public:
    engine::Handle<engine::Image> backdrop;
    engine::ObjectRef window;
    float backdropAlpha = 0.45f;

    void Show();
    void Hide();
    bool Shown() const { return shown_; }

  protected:
    void OnDisable() override;

  private:
    engine::TweenHandle pop_;
    engine::TweenHandle fade_;
    bool shown_ = false;
};

// Whether the object is showing: a pop-up while its frame is shown, any other object while it is
// active.
bool IsShowing(const engine::SceneObject* object);

// The general pop-up: a dimmed backdrop that takes every tap, a white window with a ribbon
// title, a round close button and a content area for the screen's own parts. Starts hidden.
struct PopUpView {
    engine::SceneObject* root = nullptr;
    PopUpFrame* frame = nullptr;
    engine::Image* window = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Label* title = nullptr;
    ButtonView close;
    engine::SceneObject* content = nullptr;
};

// The root fills `parent` (a full-screen canvas); windowSize in canvas units.
PopUpView MakePopUp(engine::SceneObject* parent, std::string name, std::string_view title,
                    engine::Vec2 windowSize);

}  // namespace wagtide
