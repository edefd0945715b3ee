#include "game/puppies/QuestItemViewManager.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/QuestItemCount.h"

namespace wagtide {

void QuestItemViewManager::EnableQuestItem(const std::string& itemImage, QuestItemState state,
                                           QuestType type, int id) {
    questType = type;
    questId = id;
    SetQuestItemEnabled(true);
    SetQuestItemImage(itemImage);
    switch (state) {
        case QuestItemState::HandedIn:
            SetQuestItemHandedIn();
            break;
        case QuestItemState::PossibleToHandIn:
            SetQuestItemPossibleHandIn();
            break;
        case QuestItemState::NotPossibleToHandIn:
            SetQuestItemNotObtained();
            break;
        default:
            throw std::out_of_range("questItemState");
    }
    PlayPresetAnimation();
}

void QuestItemViewManager::ResetQuestItem() {
    SetQuestItemEnabled(false);
    if (questItemBg) questItemBg->Object().SetActive(true);
    if (questItemImage) {
        questItemImage->Object().SetActive(true);
        questItemImage->SetColor(defaultItemImageColor);
    }
    if (questItemCheckMark) questItemCheckMark->Object().SetActive(false);
    if (questItemCount) questItemCount->Object().Parent()->SetActive(false);
}

void QuestItemViewManager::SetQuestItemHandedIn() {
    state_ = QuestItemState::HandedIn;
    if (questItemImage) questItemImage->SetColor(itemImageObtainedColor);
    if (questItemBg) questItemBg->SetColor(handedInBgColor);
    if (questItemCheckMark) questItemCheckMark->Object().SetActive(false);
    if (questItemCount) questItemCount->Object().Parent()->SetActive(false);
}

void QuestItemViewManager::SetQuestItemCount(int owned, int needed) {
    if (!questItemCount) return;
    const bool open = state_ != QuestItemState::HandedIn && needed > 0;
    questItemCount->Object().Parent()->SetActive(open);
    if (open) ShowQuestItemCount(*questItemCount, owned, needed);
}

void QuestItemViewManager::SetQuestItemPossibleHandIn() {
    state_ = QuestItemState::PossibleToHandIn;
    if (questItemImage) questItemImage->SetColor(defaultItemImageColor);
    if (questItemBg) questItemBg->SetColor(nonHandedInBgColor);
    if (questItemCheckMark) questItemCheckMark->Object().SetActive(true);
}

void QuestItemViewManager::SetQuestItemNotObtained() {
    state_ = QuestItemState::NotPossibleToHandIn;
    if (questItemImage) questItemImage->SetColor(defaultItemImageColor);
    if (questItemBg) questItemBg->SetColor(nonHandedInBgColor);
    if (questItemCheckMark) questItemCheckMark->Object().SetActive(false);
}

void QuestItemViewManager::SetQuestItemImage(const std::string& picture) {
    if (questItemImage) questItemImage->SetPicture(picture);
}

const std::string& QuestItemViewManager::GetQuestItemImage() const {
    // Static because the result is a reference, which must outlive the call when there is no
    // image.
    static const std::string none;
    return questItemImage ? questItemImage->Picture() : none;
}

void QuestItemViewManager::SetQuestItemEnabled(bool enabled) {
    if (questItem) questItem->SetActive(enabled);
}

void QuestItemViewManager::DisableInfoButton() {
    if (infoButton) infoButton->SetActive(false);
}

void QuestItemViewManager::DisableQuestItemButton() {
    if (questItemButton) questItemButton->interactable = false;
}

void QuestItemViewManager::QuestItemInfoButtonClick() {
    infoButtonClickedEvent.Invoke(questType, questId);
}

void QuestItemViewManager::HandInQuestItemAttempt() {
    handInAttemptButtonClicked.Invoke(questType, questId);
}

void QuestItemViewManager::PlayPresetAnimation() {
    if (!questItemImage) return;
    engine::SceneObject& picture = questItemImage->Object();
    // An earlier punch ends before the scale is set to 1; otherwise it could go on changing the
    // size under the new one.
    engine::KillTweens(picture);
    picture.SetScale(1.0f);
    engine::DoPunchScale(picture, {0.18f, 0.18f}, 0.35f, 6, 0.6f);
}

}  // namespace wagtide
