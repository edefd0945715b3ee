#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ui/UiProgressBar.h"

namespace engine {
class SceneObject;
class Label;
class Image;
class Canvas;
}  // namespace engine

namespace wagtide {

// The two experience displays: the level badge of the top bar and the experience pop-up with
// its claim button.
class ExperienceViewManager : public engine::Component {
  public:
    static constexpr float kFillSeconds = 0.3f;
    // Extra width of the value label's object beyond its text.
    static constexpr float kValueTextPadding = 10.0f;

    // The presentation kit's bars in place of fillable images: the badge's bar and the pop-up's.
    void UseProgressBars(const ProgressBarView& badgeBar, const ProgressBarView& panelBar);

    void SetBadgeLevel(int level);
    void AnimateBadgeFill(float fraction);
    void SetBadgeVisible(bool visible);
    // The numbers on the badge's bar ("215/330"); nothing without a label for them.
    void SetBadgeValueText(const std::string& text);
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
    engine::Label* nonPopUpBadgeValueText = nullptr;
    // The numbers' size where they fit (the label's size when first set unless given).
    float badgeValueFontSize = 0;
    // A canvas on the top bar's badge that draws it above the pop-up layer's dimmer while the
    // experience panel is open: the level a claim raises stays in sight. Null: the badge stays
    // with the top bar.
    engine::Canvas* nonPopUpBadgeLift = nullptr;
    // The pop-up.
    engine::SceneObject* experiencePanelPopUp = nullptr;
    engine::SceneObject* experiencePanelBadge = nullptr;
    engine::Image* experiencePanelBadgeExperienceBar = nullptr;
    engine::Label* experiencePanelBadgeLevel = nullptr;
    engine::Label* experiencePanelValueText = nullptr;
    engine::Label* experiencePanelDetailsText = nullptr;
    engine::SceneObject* experiencePanelRewardClaimButton = nullptr;
    // Bars of the kit, used when set (root not null) instead of the fillable images.
    ProgressBarView nonPopUpBadgeProgressBar;
    ProgressBarView experiencePanelProgressBar;
    // The layer the level-up burst plays on, above the pop-up's window; null: no burst.
    engine::SceneObject* celebrationLayer = nullptr;

    // How many level rises were celebrated (a burst and the badges' pop).
    int Celebrations() const { return celebrations_; }

  protected:
    void Update(float deltaSeconds) override;

  private:
    void Celebrate();
    static void AnimateFill(engine::Image* image, ProgressBarView& bar, float fraction);

    int shownLevel_ = -1;
    int celebrations_ = 0;
};

}  // namespace wagtide
