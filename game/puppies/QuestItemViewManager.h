#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/save/SaveEnums.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One quest-item slot of the puppy screen (and of the map's node and task panels): the wanted
// item's picture on a background, a check mark while the board holds the item, an info button
// that opens the item's branch, and the slot's own button that hands the item in.
class QuestItemViewManager : public engine::Component {
  public:
    enum class QuestItemState { HandedIn = 0, PossibleToHandIn = 1, NotPossibleToHandIn = 2 };

    // Stores type and index, shows the slot with the picture in that state and plays the fill
    // animation. A state outside the three is an argument-out-of-range error ("questItemState").
    void EnableQuestItem(const std::string& itemImage, QuestItemState state, QuestType questType,
                         int questId);
    // Hides the slot and puts its pictures back to their default look.
    void ResetQuestItem();
    void DisableQuestItem() { ResetQuestItem(); }

    void SetQuestItemHandedIn();
    void SetQuestItemPossibleHandIn();
    void SetQuestItemNotObtained();

    // "owned / needed" on the slot while the item is still to hand in (owned is at most needed).
    void SetQuestItemCount(int owned, int needed);

    void SetQuestId(int id) { questId = id; }
    void SetQuestItemImage(const std::string& picture);
    const std::string& GetQuestItemImage() const;
    void SetQuestItemEnabled(bool enabled);
    void SetQuestItemActiveState(bool active) { SetQuestItemEnabled(active); }
    void DisableInfoButton();
    void DisableQuestItemButton();

    // Bound to the info button and to the slot's own button.
    void QuestItemInfoButtonClick();
    void HandInQuestItemAttempt();

    // Scene references.
    engine::SceneObject* questItem = nullptr;
    engine::Button* questItemButton = nullptr;
    engine::Image* questItemBg = nullptr;
    engine::Image* questItemImage = nullptr;
    engine::Image* questItemCheckMark = nullptr;
    engine::SceneObject* infoButton = nullptr;
    engine::Label* questItemCount = nullptr;
    engine::Color defaultItemImageColor{1, 1, 1, 1};
    engine::Color itemImageObtainedColor{1, 1, 1, 0.45f};
    engine::Color nonHandedInBgColor{1, 1, 1, 1};
    engine::Color handedInBgColor{0.8f, 0.95f, 0.82f, 1};

    engine::UiEvent<QuestType, int> infoButtonClickedEvent;
    engine::UiEvent<QuestType, int> handInAttemptButtonClicked;

    QuestType questType = QuestType::None;
    int questId = 0;
    // The slot's look in its current state, for tests and the driver.
    QuestItemState State() const { return state_; }

  private:
    void PlayPresetAnimation();

    QuestItemState state_ = QuestItemState::NotPossibleToHandIn;
};

}  // namespace wagtide
