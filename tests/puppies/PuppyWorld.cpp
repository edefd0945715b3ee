#include "puppies/PuppyWorld.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "game/board/MergeGridManager.h"
#include "game/catalogue/GameData.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/QuestItemViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataMergeItem.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"

namespace wagtide::testing {

void PuppyWorld::SetUp() {
    MainSceneFixture::SetUp();
    {
        JsonPlayerDataManager save(host->GetFiles(), host->Clock(), host->Rng());
        save.LoadJsonFiles();
        save.AddPlayerPuppy(0, "Buddy", PuppyType::Player);
    }
    context->services.ads = adsService;
    LaunchMainScene();
}

PuppyQuestManager& PuppyWorld::Quests() const {
    return *Graph().puppyQuestManager;
}

PuppyManager& PuppyWorld::Puppies() const {
    return *Graph().puppyManager;
}

PuppyAnimationManager& PuppyWorld::BoardPuppy() const {
    return *Graph().boardPuppy;
}

PuppyScreenViewManager& PuppyWorld::Screen() const {
    PuppyScreen* screen = Puppies().GetActivePuppyScreen();
    if (!screen || !screen->PuppyScreenViewManager) throw std::runtime_error("no puppy screen");
    return *screen->PuppyScreenViewManager;
}

JsonPlayerDataManager& PuppyWorld::SaveApi() const {
    return *Game().jsonPlayerDataManager;
}

PlayerPuppy& PuppyWorld::Puppy() const {
    return Save().PlayerPuppies->front();
}

PuppyQuest& PuppyWorld::QuestOf(QuestType type) const {
    for (PuppyQuest& quest : *Puppy().puppyQuests)
        if (quest.QuestType == type) return quest;
    throw std::runtime_error("no quest of that type");
}

QuestItemViewManager& PuppyWorld::Slot(QuestType type, int index) const {
    return *Screen().GetQuestObjectives(type).at(index);
}

void PuppyWorld::SetQuest(QuestType type, const std::vector<int>& itemIds) {
    std::vector<PuppyQuestItem> items;
    for (int id : itemIds) {
        PuppyQuestItem item;
        item.questItemIdRequired = id;
        item.questItemIdTotalRequired = 1;
        items.push_back(item);
    }
    int index = 0;
    // SetNewPuppyQuest takes the quest's place in the list, not its type: a match on the third
    // entry gives index 2.
    for (const PuppyQuest& quest : *Puppy().puppyQuests) {
        if (quest.QuestType == type) break;
        ++index;
    }
    SaveApi().SetNewPuppyQuest(0, index, items);
    Quests().CheckQuestCompletion();
    Quests().RefreshPuppyQuestPanel();
}

void PuppyWorld::PutOnBoard(int panelId, int itemId) {
    // An item already there is disabled first, so the panel is free for the new one.
    if (MergeItemManager* there = ItemOn(panelId)) Grid().DisableMergeItem(there);
    PlayerDataMergeItem record;
    record.PanelId = panelId;
    record.ItemId = itemId;
    record.ItemLockStatus = ItemLockStatus::Unlocked;
    record.TimeUnlocked = true;
    // ASSERT_TRUE leaves this helper only; the calling test goes on after the failure.
    ASSERT_TRUE(Grid().AddMergeItemToGridOnSpecificPanelId(panelId, record, false, {0, 0}));
}

int PuppyWorld::UnlockedOnBoard(int itemId) const {
    return static_cast<int>(
        Grid().GetMergeItemsInField().at(itemId).unlockedMergeItemsInField.size());
}

std::string PuppyWorld::SaveOnDisk() const {
    return engine::Files::ReadText(host->DataFolder() / "JsonFiles" / "playerData").value_or("");
}

}  // namespace wagtide::testing
