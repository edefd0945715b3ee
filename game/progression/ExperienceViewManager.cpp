#include "game/progression/ExperienceViewManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wagtide {

void ExperienceViewManager::SetBadgeLevel(int level) {
    if (nonPopUpBadgeLevel != nullptr) nonPopUpBadgeLevel->SetText(std::to_string(level));
}

void ExperienceViewManager::UseProgressBars(const ProgressBarView& badgeBar,
                                            const ProgressBarView& panelBar) {
    nonPopUpBadgeProgressBar = badgeBar;
    experiencePanelProgressBar = panelBar;
}

void ExperienceViewManager::AnimateFill(engine::Image* image, ProgressBarView& bar,
                                        float fraction) {
    if (bar.root != nullptr) {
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
    experiencePanelValueText->Object().SetWidth(experiencePanelValueText->PreferredWidth() +
                                                kValueTextPadding);
}

void ExperienceViewManager::SetPanelLevel(int level) {
    if (experiencePanelBadgeLevel != nullptr) {
        experiencePanelBadgeLevel->SetText(std::to_string(level));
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
