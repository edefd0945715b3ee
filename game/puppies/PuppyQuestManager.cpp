#include "game/puppies/PuppyQuestManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemAnimationManager.h"
#include "game/board/MergeItemManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/QuestItemViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/CurrencySounds.h"

namespace wagtide {
namespace {

constexpr QuestType kCareTypes[] = {QuestType::Heart, QuestType::Mind, QuestType::Body};

// Guards the paths that need rules, buttons or slots: quests of another type are passed over when
// wiring, drawing and replacing.
bool IsCareType(QuestType type) {
    return type == QuestType::Heart || type == QuestType::Mind || type == QuestType::Body;
}

// Returns a pointer into the catalogue, to the first entry for the type, or null when the
// catalogue has none; callers must test for null.
const PuppyInitialQuest* RulesOf(const GameData& gameData, QuestType type) {
    for (const PuppyInitialQuest& rules : gameData.puppies.PuppyInitialQuests)
        if (rules.QuestType == type) return &rules;
    return nullptr;
}

// A generated slot asks for one copy. A quest that wants the same id twice therefore holds two
// slots, which is why OutstandingOfId adds up over slots.
PuppyQuestItem NewQuestItem(int itemId) {
    PuppyQuestItem item;
    item.questItemIdRequired = itemId;
    item.questItemIdTotalRequired = 1;
    return item;
}

// Reads a per-tier list that may be shorter than the tier count: an index past the end gives the
// last value, so {1, 3, 5} at index 7 gives 5. An empty list gives 0.
int At(const std::vector<std::int32_t>& list, std::size_t index) {
    return list.empty() ? 0 : list[std::min(index, list.size() - 1)];
}

// Coroutine that keeps the raw manager pointer across the wait, so it has to be started on the
// life of the manager's object, as StartNextQuestWait does.
engine::Routine WaitThenCheck(PuppyQuestManager* manager, double seconds) {
    co_await engine::WaitSeconds(seconds);
    // The first check replaces the completed quest; the second marks what the new one wants on
    // the board and in the thought cloud.
    manager->CheckQuestCompletion();
    manager->CheckQuestCompletion();
    manager->RefreshPuppyQuestPanel();
}

}  // namespace

void PuppyQuestManager::LoadPuppyQuests(const Links& links) {
    links_.emplace(links);
    adsManager = &questResetAd;
    mergeItemsInField =
        links_->mergeGridManager ? &links_->mergeGridManager->GetMergeItemsInField() : nullptr;
    questResetAd.notices = &notices;
    questResetAd.watched = [this] { PuppyQuestResetAdWatchCompleted(); };

    for (const PuppyScreen& screen : links_->puppyScreens) {
        PuppyScreenViewManager* view = screen.PuppyScreenViewManager;
        if (!view) continue;
        for (QuestType type : kCareTypes) {
            if (engine::Button* complete = view->CompleteButton(type))
                complete->onClick.AddListener([this, type] { CompleteQuest(type); });
            if (engine::Button* reset = view->ResetButton(type))
                reset->onClick.AddListener([this, type] { ResetQuest(type); });
        }
        const auto& puppies = links_->jsonPlayerData.PlayerPuppies;
        if (!puppies || screen.PuppyIndex < 0 ||
            screen.PuppyIndex >= static_cast<int>(puppies->size()))
            continue;
        const PlayerPuppy& puppy = (*puppies)[screen.PuppyIndex];
        if (!puppy.puppyQuests) continue;
        for (const PuppyQuest& quest : *puppy.puppyQuests) {
            if (!IsCareType(quest.QuestType)) continue;
            for (QuestItemViewManager* slot : view->GetQuestObjectives(quest.QuestType)) {
                slot->infoButtonClickedEvent.AddListener(
                    [this](QuestType type, int index) { OpenBranchViewPanel(type, index); });
                slot->handInAttemptButtonClicked.AddListener([this](QuestType type, int index) {
                    HandInRandomQuestItemAttempt(type, index);
                });
            }
        }
    }
    CheckQuestCompletion();
}

int PuppyQuestManager::ActivePuppyIndex() const {
    return links_ && links_->puppyManager ? links_->puppyManager->activePuppyIndex : 0;
}

PlayerPuppy* PuppyQuestManager::ActivePuppy() const {
    if (!links_ || !links_->jsonPlayerData.PlayerPuppies) return nullptr;
    auto& puppies = *links_->jsonPlayerData.PlayerPuppies;
    const int index = ActivePuppyIndex();
    if (index < 0 || index >= static_cast<int>(puppies.size())) return nullptr;
    return &puppies[index];
}

// The first quest of the type wins. The index is written only on a match, so callers that pass one
// set it to -1 beforehand.
PuppyQuest* PuppyQuestManager::QuestOfType(PlayerPuppy& puppy, QuestType type, int* index) const {
    if (!puppy.puppyQuests) return nullptr;
    auto& quests = *puppy.puppyQuests;
    for (std::size_t q = 0; q < quests.size(); ++q) {
        if (quests[q].QuestType != type) continue;
        if (index) *index = static_cast<int>(q);
        return &quests[q];
    }
    return nullptr;
}

PuppyScreenViewManager* PuppyQuestManager::ActiveScreen() const {
    const int index = ActivePuppyIndex();
    if (index < 0 || index >= static_cast<int>(links_->puppyScreens.size())) return nullptr;
    return links_->puppyScreens[index].PuppyScreenViewManager;
}

// The field list is indexed by item id, and only unlocked copies count. An id outside the list
// counts as zero copies, which makes the slot wanting it unfulfillable instead of reading out of
// bounds.
int PuppyQuestManager::UnlockedOnBoard(int itemId) const {
    if (!mergeItemsInField || itemId < 0 || itemId >= static_cast<int>(mergeItemsInField->size()))
        return 0;
    return static_cast<int>((*mergeItemsInField)[itemId].unlockedMergeItemsInField.size());
}

// Sums what the open slots of one quest want of an id. With three slots wanting item 12, one copy
// each and one already acquired, the result is 2.
int PuppyQuestManager::OutstandingOfId(const PuppyQuest& quest, int itemId) const {
    int total = 0;
    if (!quest.puppyQuestItems) return 0;
    for (const PuppyQuestItem& item : *quest.puppyQuestItems)
        if (!item.questItemAcquired && item.questItemIdRequired == itemId)
            total += item.questItemIdTotalRequired;
    return total;
}

int PuppyQuestManager::PointsOf(const PlayerPuppy& puppy, QuestType type) const {
    switch (type) {
        case QuestType::Heart:
            return puppy.puppyCurrentHeartPoints;
        case QuestType::Mind:
            return puppy.puppyCurrentMindPoints;
        case QuestType::Body:
            return puppy.puppyCurrentBodyPoints;
        default:
            return 0;
    }
}

const std::string& PuppyQuestManager::ItemPicture(int itemId) const {
    static const std::string none;
    if (!links_ || itemId < 0 ||
        itemId >= static_cast<int>(links_->gameData.mergeItemImages.size()))
        return none;
    return links_->gameData.mergeItemImages[itemId];
}

void PuppyQuestManager::FlyToPuppy(int itemId, engine::Vec2 from,
                                   const PuppyAnimationManager* puppy) const {
    if (!links_->mergeItemAnimationManager || !puppy) return;
    links_->mergeItemAnimationManager->PlayHandInAnimation(
        ItemPicture(itemId), from, puppy->Object().WorldCenter(),
        MergeItemAnimationManager::kHandInSeconds);
}

void PuppyQuestManager::FlySlotsToPuppy(QuestType type, const PuppyQuest& quest,
                                        int onlyIndex) const {
    PuppyScreenViewManager* view = ActiveScreen();
    if (!view || !quest.puppyQuestItems) return;
    const auto& slots = view->GetQuestObjectives(type);
    for (std::size_t k = 0; k < quest.puppyQuestItems->size() && k < slots.size(); ++k) {
        const PuppyQuestItem& item = (*quest.puppyQuestItems)[k];
        if (item.questItemAcquired || (onlyIndex >= 0 && static_cast<int>(k) != onlyIndex))
            continue;
        const engine::SceneObject* slot = slots[k]->questItem;
        if (slot && slot->ActiveInHierarchy())
            FlyToPuppy(item.questItemIdRequired, slot->WorldCenter(),
                       view->GetPuppyScreenPuppyAnimationManager());
    }
}

const std::string& PuppyQuestManager::TypePicture(QuestType type) const {
    switch (type) {
        case QuestType::Heart:
            return heartImage;
        case QuestType::Mind:
            return mindImage;
        default:
            return bodyImage;
    }
}

// --- Generation ---

std::vector<PuppyQuestItem> PuppyQuestManager::GetQuestItems(int points, QuestType type) {
    std::vector<PuppyQuestItem> items;
    if (!links_) return items;
    const PuppyInitialQuest* rules = RulesOf(links_->gameData, type);
    if (!rules) return items;
    const int level = links_ ? links_->jsonPlayerData.PlayerCurrentLevel : 0;
    const auto& scripted = rules->PuppyInitialQuestItemsRequired;
    if (points >= 0 && points < static_cast<int>(scripted.size()) && level < 5) {
        for (int id : scripted[points]) items.push_back(NewQuestItem(id));
        return items;
    }
    const auto& entries = rules->PuppyQuestItemsToGenerate;
    if (entries.size() < 2 || !random) {
        engine::Log::Error("puppy quest rules cannot generate a quest");
        return items;
    }
    const int r = random->Range(0, 100);
    std::size_t first = 0, second = 1;
    if (r <= rules->PuppyQuestItemsToGeneratePercentageSupportiveItems && entries.size() > 2) {
        first = static_cast<std::size_t>(random->Range(0, 2));
        second = static_cast<std::size_t>(random->Range(2, static_cast<int>(entries.size())));
    }
    int tier = static_cast<int>(std::ceil(points / 5.0)) - 1;
    const int tiers = static_cast<int>(entries[0].BranchItemIdMinPer5_Levels.size());
    if (tier >= tiers) tier = tiers - 1;
    tier = std::max(tier, 0);
    for (std::size_t pick : {first, second}) {
        const PuppyQuestItemsToGenerate& entry = entries[pick];
        const int low = At(entry.BranchItemIdMinPer5_Levels, tier);
        const int high = At(entry.BranchItemIdMaxPer5_Levels, tier);
        const int levelInBranch = random->Range(low, std::max(low, high) + 1);
        const auto& branches = links_->gameData.mergeTree.MergeTreeData;
        if (entry.BranchId < 0 || entry.BranchId >= static_cast<int>(branches.size())) {
            engine::Log::Error("puppy quest branch is not in the merge tree");
            continue;
        }
        const auto& branch = branches[entry.BranchId].BranchItems;
        if (branch.empty()) continue;
        const int at = std::clamp(levelInBranch, 0, static_cast<int>(branch.size()) - 1);
        items.push_back(NewQuestItem(branch[at]));
    }
    return items;
}

// --- Checking and drawing ---

void PuppyQuestManager::CheckQuestCompletion() {
    if (!links_) return;
    if (links_->puppyAnimationManager) links_->puppyAnimationManager->DisableThoughtCloud();
    for (MergeItemManager* item : mergeItemsHighlightedWithCheckMark)
        item->SetQuestItemBlueCheckMark(false);
    mergeItemsHighlightedWithCheckMark.clear();
    if (!links_->jsonPlayerData.PlayerPuppies) return;
    auto& puppies = *links_->jsonPlayerData.PlayerPuppies;
    for (std::size_t p = 0; p < puppies.size(); ++p) {
        if (!puppies[p].puppyQuests) continue;
        const std::size_t questCount = puppies[p].puppyQuests->size();
        for (std::size_t q = 0; q < questCount; ++q) {
            // The save API may replace the list entries; look them up afresh each time.
            PuppyQuest& quest = (*puppies[p].puppyQuests)[q];
            if (quest.puppyQuestTypeAchieved) {
                if (IsCareType(quest.QuestType)) {
                    const QuestType type = quest.QuestType;
                    links_->jsonPlayerDataManager.SetNewPuppyQuest(
                        static_cast<int>(p), static_cast<int>(q),
                        GetQuestItems(PointsOf(puppies[p], type), type));
                }
                continue;
            }
            if (!quest.puppyQuestItems) continue;
            if (IsCareType(quest.QuestType) && AsksForUnknownItem(quest)) {
                // A content update removed an item the quest asks for: it could never be
                // completed, so the quest is drawn again.
                engine::Log::Error("puppy quest " + std::to_string(q) + " of puppy " +
                                   std::to_string(p) +
                                   " asks for an unknown merge item, a new quest is drawn");
                const QuestType type = quest.QuestType;
                links_->jsonPlayerDataManager.SetNewPuppyQuest(
                    static_cast<int>(p), static_cast<int>(q),
                    GetQuestItems(PointsOf(puppies[p], type), type));
            }
            PuppyQuest& current = (*puppies[p].puppyQuests)[q];
            if (!current.puppyQuestItems) continue;
            const auto& items = *current.puppyQuestItems;
            for (std::size_t k = 0; k < items.size(); ++k) {
                if (items[k].questItemAcquired) continue;
                const int id = items[k].questItemIdRequired;
                if (!mergeItemsInField || id < 0 ||
                    id >= static_cast<int>(mergeItemsInField->size()))
                    continue;
                for (MergeItemManager* onBoard :
                     (*mergeItemsInField)[id].unlockedMergeItemsInField) {
                    mergeItemsHighlightedWithCheckMark.push_back(onBoard);
                    if (links_->puppyAnimationManager) {
                        links_->puppyAnimationManager->PlayThoughtCloud(ItemPicture(id));
                        links_->puppyAnimationManager->SetThoughtCloudReward(
                            TypePicture(current.QuestType), kPointsPerQuest, GetXpCount(current));
                    }
                    links_->jsonPlayerDataManager.SetMergeQuestStatus(
                        static_cast<int>(p), static_cast<int>(q), static_cast<int>(k), true,
                        items[k].questItemAcquired);
                }
            }
            const bool allAcquired =
                !items.empty() && std::all_of(items.begin(), items.end(), [](const auto& item) {
                    return item.questItemAcquired;
                });
            if (allAcquired && links_->puppyAnimationManager) {
                PlayerPuppy* active = ActivePuppy();
                QuestType type = quest.QuestType;
                if (active && active->puppyQuests && q < active->puppyQuests->size())
                    type = (*active->puppyQuests)[q].QuestType;
                links_->puppyAnimationManager->ShowRewardCollectPossibility(TypePicture(type));
            }
        }
    }
    for (MergeItemManager* item : mergeItemsHighlightedWithCheckMark)
        item->SetQuestItemBlueCheckMark(true);
}

bool PuppyQuestManager::AsksForUnknownItem(const PuppyQuest& quest) const {
    if (!quest.puppyQuestItems || !links_) return false;
    const auto known = static_cast<int>(links_->gameData.mergeItems.MergeItemsData.size());
    return std::any_of(quest.puppyQuestItems->begin(), quest.puppyQuestItems->end(),
                       [known](const PuppyQuestItem& item) {
                           return !item.questItemAcquired && (item.questItemIdRequired < 0 ||
                                                              item.questItemIdRequired >= known);
                       });
}

// Compares the copies on the board with the total its open slots want of each id, so two slots
// wanting item 12 with one copy present fail on 1 < 2. Acquired slots need nothing, and a quest
// with all slots acquired is ready. A quest without an item list is not, which lets CompleteQuest
// read the list after this test.
bool PuppyQuestManager::QuestReady(const PuppyQuest& quest) const {
    if (!quest.puppyQuestItems) return false;
    for (const PuppyQuestItem& item : *quest.puppyQuestItems) {
        if (item.questItemAcquired) continue;
        if (UnlockedOnBoard(item.questItemIdRequired) <
            OutstandingOfId(quest, item.questItemIdRequired))
            return false;
    }
    return true;
}

void PuppyQuestManager::RefreshPuppyQuestPanel() {
    PlayerPuppy* puppy = ActivePuppy();
    PuppyScreenViewManager* view = ActiveScreen();
    if (!puppy || !view) return;
    for (QuestType type : kCareTypes) view->EnableQuestHolderPanel(type);
    view->SetHeartValue(puppy->puppyCurrentHeartPoints);
    view->SetBodyValue(puppy->puppyCurrentBodyPoints);
    view->SetMindValue(puppy->puppyCurrentMindPoints);
    if (!puppy->puppyQuests) return;
    for (const PuppyQuest& quest : *puppy->puppyQuests) {
        if (!IsCareType(quest.QuestType)) continue;
        auto& slots = view->GetQuestObjectives(quest.QuestType);
        const std::size_t count = quest.puppyQuestItems ? quest.puppyQuestItems->size() : 0;
        bool ready = true;
        // Board copies go to the open slots in order: "owned / needed" counts each copy once.
        std::map<int, int> unclaimed;
        for (std::size_t k = 0; k < count && k < slots.size(); ++k) {
            const PuppyQuestItem& item = (*quest.puppyQuestItems)[k];
            // An id wanted by several slots needs a board copy for each of them.
            QuestItemViewManager::QuestItemState state =
                QuestItemViewManager::QuestItemState::NotPossibleToHandIn;
            if (item.questItemAcquired)
                state = QuestItemViewManager::QuestItemState::HandedIn;
            else if (UnlockedOnBoard(item.questItemIdRequired) >=
                     std::max(item.questItemIdTotalRequired,
                              OutstandingOfId(quest, item.questItemIdRequired)))
                state = QuestItemViewManager::QuestItemState::PossibleToHandIn;
            if (state == QuestItemViewManager::QuestItemState::NotPossibleToHandIn) ready = false;
            slots[k]->EnableQuestItem(ItemPicture(item.questItemIdRequired), state, quest.QuestType,
                                      static_cast<int>(k));
            if (!item.questItemAcquired) {
                const int id = item.questItemIdRequired;
                const int needed = std::max(item.questItemIdTotalRequired, 1);
                auto left = unclaimed.try_emplace(id, UnlockedOnBoard(id)).first;
                const int owned = std::min(left->second, needed);
                left->second -= owned;
                slots[k]->SetQuestItemCount(owned, needed);
            }
        }
        if (quest.puppyQuestTypeAchieved)
            view->SetQuestReward(quest.QuestType, 0, 0);
        else
            view->SetQuestReward(quest.QuestType, kPointsPerQuest, GetXpCount(quest));
        if (engine::Button* complete = view->CompleteButton(quest.QuestType))
            complete->Object().SetActive(ready);
        if (engine::Button* reset = view->ResetButton(quest.QuestType)) {
            reset->Object().SetActive(!ready);
            if (const PuppyInitialQuest* rules = RulesOf(links_->gameData, quest.QuestType)) {
                reset->interactable =
                    PointsOf(*puppy, quest.QuestType) >
                    static_cast<int>(rules->PuppyInitialQuestItemsRequired.size());
            }
        }
        for (std::size_t k = count; k < slots.size(); ++k) slots[k]->ResetQuestItem();
    }
}

// The check goes first because it may replace quests that the redraw then shows.
void PuppyQuestManager::UpdatePuppyQuestsPanel() {
    CheckQuestCompletion();
    RefreshPuppyQuestPanel();
}

// --- Hand-ins ---

bool PuppyQuestManager::HandInDraggedQuestItemAttempt(MergeItemManager* mergeItem) {
    if (links_->puppyAnimationManager) links_->puppyAnimationManager->DisableThoughtCloud();
    bool handedIn = false;
    PlayerPuppy* puppy = ActivePuppy();
    if (puppy && puppy->puppyQuests && mergeItem && mergeItem->HasMergeItemData()) {
        const int droppedId = mergeItem->GetMergeItemData().ItemId;
        for (const PuppyQuest& quest : *puppy->puppyQuests) {
            // A quest done and waiting for its replacement takes nothing.
            if (quest.puppyQuestTypeAchieved || !quest.puppyQuestItems) continue;
            const auto& items = *quest.puppyQuestItems;
            for (std::size_t k = 0; k < items.size(); ++k) {
                if (items[k].questItemAcquired || items[k].questItemIdRequired != droppedId)
                    continue;
                links_->jsonPlayerDataManager.SetPuppyQuestItemAchieved(
                    ActivePuppyIndex(), quest.QuestType, static_cast<int>(k));
                FlyToPuppy(droppedId, mergeItem->Object().WorldCenter(),
                           links_->puppyAnimationManager);
                if (links_->puppyAnimationManager)
                    links_->puppyAnimationManager->PlayHappyPuppyAnimation();
                handedIn = true;
                break;
            }
            if (handedIn) break;
        }
    }
    CheckQuestCompletion();
    return handedIn;
}

void PuppyQuestManager::HandInRandomQuestItemAttempt(QuestType type, int questIndex) {
    if (links_->puppyAnimationManager) links_->puppyAnimationManager->DisableThoughtCloud();
    PlayerPuppy* puppy = ActivePuppy();
    PuppyQuest* quest = puppy ? QuestOfType(*puppy, type) : nullptr;
    if (!quest || !quest->puppyQuestItems || questIndex < 0 ||
        questIndex >= static_cast<int>(quest->puppyQuestItems->size()) ||
        quest->puppyQuestTypeAchieved) {
        CheckQuestCompletion();
        return;
    }
    const PuppyQuestItem item = (*quest->puppyQuestItems)[questIndex];
    if (item.questItemAcquired ||
        UnlockedOnBoard(item.questItemIdRequired) < std::max(item.questItemIdTotalRequired, 1)) {
        if (links_->puppyAnimationManager) links_->puppyAnimationManager->DisableThoughtCloud();
        CheckQuestCompletion();
        return;
    }
    FlySlotsToPuppy(type, *quest, questIndex);
    links_->mergeGridManager->DisableMergeItemById(
        item.questItemIdRequired, item.questItemIdTotalRequired, ItemLockStatus::Unlocked);
    links_->jsonPlayerDataManager.SetPuppyQuestItemAchieved(ActivePuppyIndex(), type, questIndex);
    if (PuppyScreenViewManager* view = ActiveScreen()) view->PlayPuppyExcitedAnimation();
    if (links_->puppyAnimationManager) links_->puppyAnimationManager->DisableThoughtCloud();
    RefreshPuppyQuestPanel();
}

void PuppyQuestManager::OpenBranchViewPanel(QuestType type, int questIndex) {
    PlayerPuppy* puppy = ActivePuppy();
    PuppyQuest* quest = puppy ? QuestOfType(*puppy, type) : nullptr;
    if (!quest || !quest->puppyQuestItems || questIndex < 0 ||
        questIndex >= static_cast<int>(quest->puppyQuestItems->size()))
        return;
    const int itemId = (*quest->puppyQuestItems)[questIndex].questItemIdRequired;
    if (openBranchView)
        openBranchView(itemId);
    else
        engine::Log::Info("no branch view for item " + std::to_string(itemId));
}

// --- Completion ---

int PuppyQuestManager::GetXpCount(const PuppyQuest& quest) const {
    if (!links_ || !quest.puppyQuestItems) return 0;
    const auto& table = links_->gameData.puppies.PuppiesExperienceRewardPerItemBranchIdLevel;
    const auto& catalogue = links_->gameData.mergeItems.MergeItemsData;
    int xp = 0;
    for (const PuppyQuestItem& item : *quest.puppyQuestItems) {
        const int id = item.questItemIdRequired;
        if (id < 0 || id >= static_cast<int>(catalogue.size())) continue;
        const int level = catalogue[id].BranchItemId;
        if (level < 0 || level >= static_cast<int>(table.size())) continue;
        xp += table[level] * item.questItemIdTotalRequired;
    }
    return xp;
}

void PuppyQuestManager::CompleteQuest(QuestType type) {
    PlayerPuppy* puppy = ActivePuppy();
    int questIndex = -1;
    PuppyQuest* quest = puppy ? QuestOfType(*puppy, type, &questIndex) : nullptr;
    if (!quest || quest->puppyQuestTypeAchieved) {
        StartNextQuestWait();
        return;
    }
    // The board must hold every outstanding item, an id wanted twice twice over; otherwise the
    // panel shows what is missing and nothing is taken.
    if (!QuestReady(*quest)) {
        RefreshPuppyQuestPanel();
        return;
    }
    const int xp = GetXpCount(*quest);
    FlySlotsToPuppy(type, *quest);
    const std::vector<PuppyQuestItem> items = *quest->puppyQuestItems;
    for (const PuppyQuestItem& item : items) {
        if (item.questItemAcquired) continue;
        links_->mergeGridManager->DisableMergeItemById(
            item.questItemIdRequired, item.questItemIdTotalRequired, ItemLockStatus::Unlocked);
    }
    const int puppyIndex = ActivePuppyIndex();
    links_->jsonPlayerDataManager.SetPuppyQuestAchieved(puppyIndex, type);
    PuppyScreenViewManager* view = ActiveScreen();
    puppy = ActivePuppy();
    switch (type) {
        case QuestType::Heart:
            links_->jsonPlayerDataManager.AddPlayerPuppyHeart(puppyIndex, kPointsPerQuest);
            if (view) view->PlayHeartIncreaseAnimation(puppy->puppyCurrentHeartPoints);
            break;
        case QuestType::Mind:
            links_->jsonPlayerDataManager.AddPlayerPuppyMind(puppyIndex, kPointsPerQuest);
            if (view) view->PlayMindIncreaseAnimation(puppy->puppyCurrentMindPoints);
            break;
        default:
            links_->jsonPlayerDataManager.AddPlayerPuppyBody(puppyIndex, kPointsPerQuest);
            if (view) view->PlayBodyIncreaseAnimation(puppy->puppyCurrentBodyPoints);
            break;
    }
    if (xp != 0) {
        engine::Button* button = view ? view->CompleteButton(type) : nullptr;
        if (links_->mergeItemAnimationManager && button && links_->currencyManager) {
            links_->mergeItemAnimationManager->PlayAnimation(
                ItemPicture(kExperienceFlyInItemId), xp, button->Object().WorldCenter(),
                links_->currencyManager->GetCurrencyPosition(ConsumableType::Xp),
                kExperienceFlySeconds);
        }
        if (links_->sounds) links_->sounds->PlayExperienceIncreaseSound();
        if (links_->currencyManager) links_->currencyManager->IncreaseExperienceValue(xp);
    }
    // The point and the experience are on file at once: a crash now loses neither.
    links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (links_->puppyAnimationManager)
        links_->puppyAnimationManager->DisableRewardCollectPossibility();
    StartNextQuestWait();
}

// The routine is tied to the object's life because it holds a raw pointer to this manager. Calls
// are not merged: two in a row give two waits, and the later one finds the quest already replaced
// and merely repeats the checks and the redraw.
void PuppyQuestManager::StartNextQuestWait() {
    engine::Routines().Start(Object().Life(), WaitThenCheck(this, kNextQuestSeconds));
}

// --- Reset ---

void PuppyQuestManager::ResetQuest(QuestType type) {
    questTypeCurrentlySelectedToReset = type;
    if (adsManager) adsManager->ShowAd();
}

void PuppyQuestManager::PuppyQuestResetAdWatchCompleted() {
    PlayerPuppy* puppy = ActivePuppy();
    int questIndex = -1;
    PuppyQuest* quest =
        puppy ? QuestOfType(*puppy, questTypeCurrentlySelectedToReset, &questIndex) : nullptr;
    if (!quest || !quest->puppyQuestItems) return;
    const auto& catalogue = links_->gameData.mergeItems.MergeItemsData;
    const auto& branches = links_->gameData.mergeTree.MergeTreeData;
    int bottom = 0;
    const std::size_t count = quest->puppyQuestItems->size();
    for (std::size_t k = 0; k < count; ++k) {
        const PuppyQuestItem item = (*quest->puppyQuestItems)[k];
        if (item.questItemAcquired) continue;
        const int id = item.questItemIdRequired;
        int newId = 0;
        if (id >= 0 && id < static_cast<int>(catalogue.size())) {
            const int branchId = catalogue[id].BranchId;
            if (branchId >= 0 && branchId < static_cast<int>(branches.size())) {
                const auto& branch = branches[branchId].BranchItems;
                int position = -1;
                for (std::size_t i = 0; i < branch.size(); ++i)
                    if (branch[i] == id) position = static_cast<int>(i);
                if (position >= 3)
                    newId = branch[position - 2];
                else if (position >= 0)
                    newId = branch.front();
                if (position == 0) ++bottom;
            }
        }
        links_->jsonPlayerDataManager.SetNewPuppyQuestItem(ActivePuppyIndex(), questIndex,
                                                           static_cast<int>(k), newId);
    }
    if (bottom >= static_cast<int>(count))
        links_->jsonPlayerDataManager.SetPuppyQuestAchieved(ActivePuppyIndex(),
                                                            questTypeCurrentlySelectedToReset);
    RefreshPuppyQuestPanel();
    CheckQuestCompletion();
    CheckQuestCompletion();
    RefreshPuppyQuestPanel();
}

}  // namespace wagtide
