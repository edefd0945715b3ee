#include "game/tutorial/TutorialManager.h"

#include <utility>

#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/board/MergeItemManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventorySlotManager.h"
#include "game/map/MapManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/NewPlayerData.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

void TutorialManager::LoadTutorial(const Links& links) {
    links_.emplace(links);
    auto& steps = links_->jsonPlayerData.TutorialStepsCompleted;
    if (!steps) steps = std::vector<bool>(kTutorialStepCount, false);
    if (steps->size() < static_cast<std::size_t>(kTutorialStepCount))
        steps->resize(kTutorialStepCount, false);
    loaded_ = true;
    // A section whose last step was done before this start needs no gating.
    heartCompleted = FlagSet(TutorialStep::BackToBoard);
    mapCompleted = FlagSet(TutorialStep::ClaimFirstNode);
    storeCompleted = FlagSet(TutorialStep::DailyGift);
    inventoryCompleted = FlagSet(TutorialStep::TakeFromBag);
    CheckWhetherToStartATutorialSection();
}

void TutorialManager::CheckWhetherToStartATutorialSection() {
    if (!loaded_) return;
    SetObjectStates();
    if (const std::optional<TutorialStep> open = OpenStep()) StartTutorialSection(*open);
}

void TutorialManager::StartTutorialSection(int index) {
    if (!loaded_ || links_->jsonPlayerData.TutorialCompleted) return;
    StopCursor();
    SetObjectStates();
    if (index < 0 || index >= kUsedSteps) return;
    const TutorialStep step = StepAt(index);
    const TutorialSectionRow& section = SectionOf(step);
    // The daily gift's step goes on in the store it was started from, whatever the level.
    const bool levelReached =
        Level() >= UnlockLevel(section.levelGate) || step == TutorialStep::DailyGift;
    if (!levelReached) {
        // The section waits for a later check (a level claim).
        HideText();
        return;
    }
    if (section.gatesOnBoardOnly && (!BoardScreenShowing() || PuppyScreenShowing())) {
        WaitForBoardScreen(step);
        return;
    }
    switch (section.section) {
        case TutorialSection::Puppy:
            StartPuppyStep(step);
            break;
        case TutorialSection::Map:
            StartMapStep(step);
            break;
        case TutorialSection::Store:
            StartStoreStep(step);
            break;
        case TutorialSection::Bag:
            StartInventoryStep(step);
            break;
    }
}

bool TutorialManager::HoldsSelfOpening(SelfOpeningPopUp kind) const {
    if (!loaded_ || links_->jsonPlayerData.TutorialCompleted || !cursorRunning_) return false;
    const std::optional<TutorialStep> open = OpenStep();
    if (!open) return false;
    return !(kind == SelfOpeningPopUp::AreaIntroduction &&
             RowOf(*open).section == TutorialSection::Map);
}

bool TutorialManager::KeepsStoreAtTop() const {
    if (!loaded_ || links_->jsonPlayerData.TutorialCompleted) return false;
    const std::optional<TutorialStep> open = OpenStep();
    return open && RowOf(*open).section == TutorialSection::Store;
}

void TutorialManager::CompleteTutorial() {
    StopCursor();
    HideText();
    stepRoutine_.Stop();
    SetObjectStates();
    links_->jsonPlayerDataManager.SetTutorialCompleted();
}

// The routines and the cursor's callbacks use this component, so they are stopped before it goes.
void TutorialManager::OnDestroy() {
    stepRoutine_.Stop();
    delayRoutine_.Stop();
    tutorialCursorSequence.Kill();
    textAnim.Kill();
}

// ---- polling ----

void TutorialManager::Poll(std::function<bool()> done, std::function<void()> then) {
    // Stopped before the check, not after: then() may start the next step, which puts its own
    // routine in stepRoutine_, and a later stop would cancel that one.
    stepRoutine_.Stop();
    if (done()) {
        then();
        return;
    }
    // Both functions move into the coroutine's by-value parameters, so they outlive this call.
    stepRoutine_ = engine::Routines().Start(Life(), PollRoutine(std::move(done), std::move(then)));
}

engine::Routine TutorialManager::PollRoutine(std::function<bool()> done,
                                             std::function<void()> then) {
    for (;;) {
        co_await engine::WaitSeconds(kPollSeconds);
        if (done()) {
            // The routine ends right after this call, since then() may already have started
            // another step's wait; looping on would run the finished goal a second time.
            then();
            co_return;
        }
    }
}

void TutorialManager::WaitForBoardScreen(TutorialStep step) {
    HideText();
    tutorialIndexToSTart = Index(step);
    stepRoutine_.Stop();
    stepRoutine_ = engine::Routines().Start(Life(), WaitForBoardRoutine());
}

engine::Routine TutorialManager::WaitForBoardRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(kWaitForBoardSeconds);
        if (BoardScreenShowing() && !PuppyScreenShowing()) {
            // Goes through the full start again, so the level and the screens are tested afresh
            // and the gates, skipped while the board was away, are now applied.
            StartTutorialSection(tutorialIndexToSTart);
            co_return;
        }
    }
}

// ---- what the steps read ----

bool TutorialManager::FlagSet(TutorialStep step) const {
    const auto& steps = links_->jsonPlayerData.TutorialStepsCompleted;
    const int index = Index(step);
    return steps && index < static_cast<int>(steps->size()) &&
           (*steps)[static_cast<std::size_t>(index)];
}

// A flag is only ever set once: setting it again would report the step a second time.
void TutorialManager::SetFlag(TutorialStep step) {
    if (!FlagSet(step)) links_->jsonPlayerDataManager.SetTutorialStepCompleted(Index(step));
}

int TutorialManager::Level() const {
    return links_->jsonPlayerData.PlayerCurrentLevel;
}

int TutorialManager::HeartPoints() const {
    const auto& puppies = links_->jsonPlayerData.PlayerPuppies;
    if (!puppies || puppies->empty()) return 0;
    return puppies->front().puppyCurrentHeartPoints;
}

bool TutorialManager::FirstMapNodeDone() const {
    const auto& areas = links_->jsonPlayerData.PlayerMapAreas;
    if (!areas || areas->empty() || !areas->front().MapAreaNodes) return false;
    const auto& nodes = *areas->front().MapAreaNodes;
    return !nodes.empty() && nodes.front().MapAreaNodeCompleted;
}

bool TutorialManager::PiggyBankClaimed() const {
    return links_->jsonPlayerData.DailyPiggyBankClaim;
}

bool TutorialManager::FirstInventorySlotHoldsItem() const {
    const auto& slots = links_->jsonPlayerData.PlayerInventorySlots;
    return slots && !slots->empty() && slots->front().ContainsItem;
}

bool TutorialManager::BoardHas(int itemId, int atLeast) const {
    if (links_->mergeItemsInField == nullptr || itemId < 0 ||
        itemId >= static_cast<int>(links_->mergeItemsInField->size()))
        return false;
    const auto& items = (*links_->mergeItemsInField)[static_cast<std::size_t>(itemId)];
    return static_cast<int>(items.unlockedMergeItemsInField.size()) >= atLeast;
}

bool TutorialManager::BoardHasCobwebbed(int itemId) const {
    return FirstCobwebbedOnBoard(itemId) != nullptr;
}

engine::SceneObject* TutorialManager::FirstOnBoard(int itemId, int index) const {
    if (!BoardHas(itemId, index + 1)) return nullptr;
    const auto& items = (*links_->mergeItemsInField)[static_cast<std::size_t>(itemId)];
    return &items.unlockedMergeItemsInField[static_cast<std::size_t>(index)]->Object();
}

engine::SceneObject* TutorialManager::FirstCobwebbedOnBoard(int itemId) const {
    if (links_->mergeItemsInField == nullptr || itemId < 0 ||
        itemId >= static_cast<int>(links_->mergeItemsInField->size()))
        return nullptr;
    const auto& cobwebs = (*links_->mergeItemsInField)[static_cast<std::size_t>(itemId)];
    if (cobwebs.cobwebMergeItemsInField.empty()) return nullptr;
    return &cobwebs.cobwebMergeItemsInField.front()->Object();
}

bool TutorialManager::BoardScreenShowing() const {
    // An unassigned merge screen counts as showing; otherwise the store and bag steps would wait
    // for the board without end.
    return mergeScreen == nullptr || mergeScreen->ActiveInHierarchy();
}

bool TutorialManager::PuppyScreenShowing() const {
    if (links_->puppyManager == nullptr) return false;
    PuppyScreen* screen = links_->puppyManager->GetActivePuppyScreen();
    return screen != nullptr && IsShowing(screen->PuppyScreenObject);
}

bool TutorialManager::MapShowing() const {
    return IsShowing(mapPanel);
}

// The active puppy screen's heart complete button, or its way back to the board.
engine::SceneObject* TutorialManager::ActivePuppyScreenControl(bool heartButton) const {
    if (links_->puppyManager == nullptr) return nullptr;
    PuppyScreen* screen = links_->puppyManager->GetActivePuppyScreen();
    if (screen == nullptr || screen->PuppyScreenObject == nullptr) return nullptr;
    if (heartButton) {
        if (screen->PuppyScreenViewManager == nullptr) return nullptr;
        engine::Button* button = screen->PuppyScreenViewManager->GetHeartButton();
        return button != nullptr ? &button->Object() : nullptr;
    }
    if (backToMergeGridButtonFromPuppyScreen != nullptr)
        return backToMergeGridButtonFromPuppyScreen;
    return screen->PuppyScreenObject->FindChild(PuppyNames::kPuppyScreenClose);
}

// The bag shows its items sorted by id, so the first save slot's item is not always on the
// first tile: the step points at the tile that shows it.
engine::SceneObject* TutorialManager::InventoryTileOfFirstSlot() const {
    if (links_->inventoryManager == nullptr) return nullptr;
    InventorySlotManager* tile = links_->inventoryManager->GetSlotShowingSaveSlot(0);
    if (tile == nullptr) tile = links_->inventoryManager->GetFirstInventorySlot();
    return tile != nullptr ? &tile->Object() : nullptr;
}

}  // namespace wagtide
