#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/board/BoardQuestHandIn.h"
#include "game/board/MergeItemInField.h"
#include "game/puppies/PuppyNotices.h"
#include "game/puppies/PuppyScreen.h"
#include "game/puppies/QuestResetAd.h"
#include "game/save/SaveEnums.h"

namespace engine {
class Random;
}

namespace wagtide {

class CurrencyManager;
class CurrencySounds;
class GameData;
class JsonPlayerData;
class JsonPlayerDataManager;
class MergeGridManager;
class MergeItemAnimationManager;
class MergeItemManager;
class PuppyAnimationManager;
class PuppyManager;
class PuppyQuest;
class PuppyQuestItem;
class PlayerPuppy;

// The puppies' heart, mind and body quests: generates them from the catalogue, marks wanted
// board items with a blue check mark, shows the wanted item in the thought cloud of the puppy
// beside the board (or the reward bubble once a quest is fully handed in), takes hand-ins by
// drop on the puppy and by tap on a puppy-screen slot, completes quests for a point and
// experience and makes a quest easier after a rewarded advertisement. It reads the save record
// and changes it only through the save API.
class PuppyQuestManager : public engine::Component, public BoardQuestHandIn {
  public:
    static constexpr double kNextQuestSeconds = 2.5;
    static constexpr int kExperienceFlyInItemId = 119;
    static constexpr float kExperienceFlySeconds = 1.5f;
    // A completed quest gives its type one point (heart, mind or body).
    static constexpr int kPointsPerQuest = 1;

    // What the quests talk to, handed over once (by the main scene's composition root, right
    // after the puppies have built their screens). The pointers may be null where a scene or a
    // test has no such part: what would use them then does nothing.
    struct Links {
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        GameData& gameData;
        // One per player puppy, in the save's order.
        const std::vector<PuppyScreen>& puppyScreens;
        // The board whose items the quests ask for.
        MergeGridManager* mergeGridManager = nullptr;
        CurrencyManager* currencyManager = nullptr;
        // Which puppy is active.
        PuppyManager* puppyManager = nullptr;
        // The puppy beside the board: its thought cloud and reward bubble.
        PuppyAnimationManager* puppyAnimationManager = nullptr;
        // The experience's flight to the level badge.
        MergeItemAnimationManager* mergeItemAnimationManager = nullptr;
        CurrencySounds* sounds = nullptr;
    };

    // Takes the links, binds the screens' buttons and slots and checks the quests.
    void LoadPuppyQuests(const Links& links);

    bool HandInDraggedQuestItemAttempt(MergeItemManager* mergeItem) override;
    void CheckQuestCompletion();
    void RefreshPuppyQuestPanel();
    void UpdatePuppyQuestsPanel();
    void PuppyQuestResetAdWatchCompleted();

    // Reached through the puppy screen's buttons and slots; public for tests.
    void CompleteQuest(QuestType questType);
    void ResetQuest(QuestType questType);
    void HandInRandomQuestItemAttempt(QuestType questType, int questIndex);
    void OpenBranchViewPanel(QuestType questType, int questIndex);
    std::vector<PuppyQuestItem> GetQuestItems(int questTypePoints, QuestType questType);
    int GetXpCount(const PuppyQuest& quest) const;
    // True when every outstanding item of the quest lies on the board, counting an id wanted by
    // several slots once per slot.
    bool QuestReady(const PuppyQuest& quest) const;
    // Whether an item still to hand in is not in the catalogue.
    bool AsksForUnknownItem(const PuppyQuest& quest) const;

    // Draws the quests' items (tests may swap it).
    engine::Random* random = nullptr;
    std::string heartImage = "heart";
    std::string mindImage = "mind";
    std::string bodyImage = "body";
    // Opens the branch view of an item id (the board's branch view binds it).
    std::function<void(int itemId)> openBranchView;
    PuppyNotices notices;
    // The quest-reset advertisement.
    QuestResetAd questResetAd;

    std::vector<MergeItemManager*> mergeItemsHighlightedWithCheckMark;
    QuestType questTypeCurrentlySelectedToReset = QuestType::None;

  private:
    int ActivePuppyIndex() const;
    PlayerPuppy* ActivePuppy() const;
    PuppyQuest* QuestOfType(PlayerPuppy& puppy, QuestType type, int* index = nullptr) const;
    PuppyScreenViewManager* ActiveScreen() const;
    // The item's picture flies from a root-space point into the puppy that takes it.
    void FlyToPuppy(int itemId, engine::Vec2 from, const PuppyAnimationManager* puppy) const;
    // The pictures of a quest's open slots fly into the puppy on its screen.
    void FlySlotsToPuppy(QuestType type, const PuppyQuest& quest, int onlyIndex = -1) const;
    int UnlockedOnBoard(int itemId) const;
    int OutstandingOfId(const PuppyQuest& quest, int itemId) const;
    int PointsOf(const PlayerPuppy& puppy, QuestType type) const;
    const std::string& ItemPicture(int itemId) const;
    const std::string& TypePicture(QuestType type) const;
    void StartNextQuestWait();

    std::optional<Links> links_;
    QuestResetAd* adsManager = nullptr;
    std::vector<MergeItemInField>* mergeItemsInField = nullptr;
};

}  // namespace wagtide
