#include "game/progression/ExperienceViewManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/UiBurst.h"

namespace wagtide {

void ExperienceViewManager::SetBadgeLevel(int level) {
    if (nonPopUpBadgeLevel != nullptr) nonPopUpBadgeLevel->SetText(std::to_string(level));
}

// The bars are copied, and the fill tweens work on these copies, not on the caller's objects.
void ExperienceViewManager::UseProgressBars(const ProgressBarView& badgeBar,
                                            const ProgressBarView& panelBar) {
    nonPopUpBadgeProgressBar = badgeBar;
    experiencePanelProgressBar = panelBar;
}

void ExperienceViewManager::AnimateFill(engine::Image* image, ProgressBarView& bar,
                                        float fraction) {
    if (bar.root != nullptr) {
        // The tween keeps this pointer after the method returns, so bar must be a member of the
        // view and not a temporary. The tween is tied to the life of the bar's root object.
        ProgressBarView* target = &bar;
        engine::Tweens()
            .To([target] { return target->Progress(); },
                [target](float f) { target->SetProgress(f); }, fraction, kFillSeconds)
            .SetTarget(bar.root->Life());
        return;
    }
    if (image == nullptr) return;
    engine::Tweens()
        .To([image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); },
            fraction, kFillSeconds)
        .SetTarget(image->Life());
}

void ExperienceViewManager::AnimateBadgeFill(float fraction) {
    AnimateFill(nonPopUpBadgeExperienceBar, nonPopUpBadgeProgressBar, fraction);
}

void ExperienceViewManager::SetBadgeVisible(bool visible) {
    if (nonPopUpBadgeCanvas != nullptr) nonPopUpBadgeCanvas->SetActive(visible);
}

engine::Vec2 ExperienceViewManager::BadgePosition() const {
    return nonPopUpBadge != nullptr ? nonPopUpBadge->Position() : engine::Vec2{};
}

void ExperienceViewManager::SetValueText(const std::string& text) {
    if (experiencePanelValueText == nullptr) return;
    experiencePanelValueText->SetText(text);
    // The width is taken after the text is set, since it depends on the new text: a preferred
    // width of 60 makes the object 70 wide.
    experiencePanelValueText->Object().SetWidth(experiencePanelValueText->PreferredWidth() +
                                                kValueTextPadding);
}

void ExperienceViewManager::SetBadgeValueText(const std::string& text) {
    if (nonPopUpBadgeValueText == nullptr) return;
    engine::Label& label = *nonPopUpBadgeValueText;
    if (badgeValueFontSize <= 0) badgeValueFontSize = label.FontSize();
    label.SetText(text);
    // The late levels' numbers ("6813/7130") take a smaller size rather than run off the bar.
    label.SetFontSize(badgeValueFontSize);
    const float room = label.Object().Size().x;
    const float need = label.PreferredWidth();
    if (room > 0 && need > room) label.SetFontSize(badgeValueFontSize * room / need);
}

void ExperienceViewManager::SetPanelLevel(int level) {
    if (experiencePanelBadgeLevel != nullptr) {
        experiencePanelBadgeLevel->SetText(std::to_string(level));
    }
    // A level that rises while the game runs is a moment: the first level shown is not.
    if (shownLevel_ >= 0 && level > shownLevel_) Celebrate();
    // Stored on a fall or a repeat too, so a rise is measured from the level shown last: 4 and
    // then 5 celebrates once, and showing 5 again does not.
    shownLevel_ = level;
}

void ExperienceViewManager::Celebrate() {
    // Counted even when no badge or layer is set, so the number tells of level rises, not of
    // effects drawn.
    ++celebrations_;
    if (experiencePanelBadge != nullptr) PopBadge(*experiencePanelBadge);
    if (nonPopUpBadge != nullptr) PopBadge(*nonPopUpBadge);
    // Both bursts need the pop-up's badge as well as the layer, because its centre is the point
    // they are given.
    if (celebrationLayer != nullptr && experiencePanelBadge != nullptr) {
        const engine::Vec2 at = experiencePanelBadge->WorldCenter();
        PlayBurst(*celebrationLayer, at, "star", 14, 360.0f, 96.0f);
        PlayBurst(*celebrationLayer, at, "sparkle", 10, 230.0f, 70.0f, 1.2f);
    }
}

void ExperienceViewManager::SetClaimButtonVisible(bool visible) {
    if (experiencePanelRewardClaimButton != nullptr) {
        experiencePanelRewardClaimButton->SetActive(visible);
    }
}

void ExperienceViewManager::SetDetailsText(const std::string& text) {
    if (experiencePanelDetailsText != nullptr) experiencePanelDetailsText->SetText(text);
}

void ExperienceViewManager::Update(float) {
    if (nonPopUpBadgeLift == nullptr) return;
    const bool open = experiencePanelPopUp != nullptr && experiencePanelPopUp->ActiveInHierarchy();
    nonPopUpBadgeLift->overrideSorting = open;
}

void ExperienceViewManager::ShowPopUp() {
    if (experiencePanelPopUp != nullptr) experiencePanelPopUp->SetActive(true);
}

void ExperienceViewManager::AnimatePanelFill(float fraction) {
    AnimateFill(experiencePanelBadgeExperienceBar, experiencePanelProgressBar, fraction);
}

engine::Vec2 ExperienceViewManager::ClaimButtonPosition() const {
    return experiencePanelRewardClaimButton != nullptr
               ? experiencePanelRewardClaimButton->Position()
               : engine::Vec2{};
}

}  // namespace wagtide
