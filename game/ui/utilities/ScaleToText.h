#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

// Widens a button to the text of the label on this object: the label's preferred width plus a
// margin; the height stays.
class ScaleButtonBasedOnText : public engine::Component {
  public:
    static constexpr float kSmallMargin = 50.0f;
    static constexpr float kMargin = 100.0f;
    static constexpr float kSlightlyBiggerMargin = 130.0f;
    static constexpr float kBiggerMargin = 150.0f;

    void ScaleButtonSmall(engine::SceneObject& target) const;
    void ScaleButton(engine::SceneObject& target) const;
    void ScaleButtonSlightlyBigger(engine::SceneObject& target) const;
    void ScaleButtonBigger(engine::SceneObject& target) const;

  private:
    void Widen(engine::SceneObject& target, float margin) const;
};

// Widens its own object to the text of its label plus `extra`; the height stays.
class ScaleObjectBasedOnText : public engine::Component {
  public:
    void ScaleObjectBasedOnTextSize(float extra);
};

}  // namespace wagtide
