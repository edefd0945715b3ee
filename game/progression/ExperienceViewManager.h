#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Label;
class Image;
}  // namespace engine

namespace wagtide {

// The two experience displays: the level badge of the top bar and the experience pop-up with
// its claim button.
class ExperienceViewManager : public engine::Component {
  public:
    static constexpr float kFillSeconds = 0.3f;
    // Extra width of the value label's object beyond its text.
    static constexpr float kValueTextPadding = 10.0f;

    void SetBadgeLevel(int level);
    void AnimateBadgeFill(float fraction);
    void SetBadgeVisible(bool visible);
    engine::Vec2 BadgePosition() const;

    void SetValueText(const std::string& text);
    void SetPanelLevel(int level);
    void SetClaimButtonVisible(bool visible);
    void SetDetailsText(const std::string& text);
    void ShowPopUp();
    void AnimatePanelFill(float fraction);
    engine::Vec2 ClaimButtonPosition() const;

    // Scene references: the top-bar badge.
    engine::SceneObject* nonPopUpBadgeCanvas = nullptr;
    engine::SceneObject* nonPopUpBadge = nullptr;
    engine::Image* nonPopUpBadgeExperienceBar = nullptr;
    engine::Label* nonPopUpBadgeLevel = nullptr;
    // The pop-up.
    engine::SceneObject* experiencePanelPopUp = nullptr;
    engine::SceneObject* experiencePanelBadge = nullptr;
    engine::Image* experiencePanelBadgeExperienceBar = nullptr;
    engine::Label* experiencePanelBadgeLevel = nullptr;
    engine::Label* experiencePanelValueText = nullptr;
    engine::Label* experiencePanelDetailsText = nullptr;
    engine::SceneObject* experiencePanelRewardClaimButton = nullptr;

  private:
    static void AnimateFill(engine::Image* bar, float fraction);
};

}  // namespace wagtide
