// What each step of the step table does: it either finds its goal already met and moves on
// without pointing, or types its instruction, points with the cursor and polls until the player
// has done it; then it records its flag and starts the next step.

#include <functional>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/board/SelectionManager.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapAreaNodeMarkerManager.h"
#include "game/map/MapManager.h"
#include "game/map/MapNodeDetailsPanelManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"

namespace wagtide {
namespace {

// The item ids the first steps expect of the catalogue: two items 1 merge into item 2, item 2
// on the cobwebbed item 2 gives the generator item 3, whose first tap spawns item 10, which the
// first heart quest asks for.
constexpr int kFirstMergeItem = 1;
constexpr int kSecondMergeItem = 2;
constexpr int kGeneratorItem = 3;
constexpr int kFirstQuestItem = 10;

engine::SceneObject* ObjectOf(engine::Button* button) {
    return button != nullptr ? &button->Object() : nullptr;
}

}  // namespace

void TutorialManager::Drag(engine::SceneObject* from, engine::SceneObject* to) {
    MoveCursor(from, to, kMoveSeconds, kTapSeconds, true, false, kGlideSeconds);
}

void TutorialManager::TapHold(engine::SceneObject* on, float tapSeconds) {
    MoveCursor(on, on, kMoveSeconds, tapSeconds, false, false, kGlideSeconds);
}

void TutorialManager::PointAt(engine::SceneObject* target) {
    MoveCursor(cursor, target, kMoveSeconds, kTapSeconds, false, true, kGlideSeconds);
}

// Every step that points says what to do; the same text is not typed again (a step that waited
// and starts again keeps its card still).
void TutorialManager::ShowText(TutorialStep step) {
    if (tutorialMergeScreenTextPanel != nullptr) tutorialMergeScreenTextPanel->SetActive(true);
    if (shownText_ == Index(step) && tutorialMergeScreenText != nullptr &&
        !tutorialMergeScreenText->Text().empty())
        return;
    shownText_ = Index(step);
    SetTutorialText(engine::Localizer().Translate(InstructionTerm(step)));
}

void TutorialManager::HideText() {
    if (tutorialMergeScreenTextPanel != nullptr) tutorialMergeScreenTextPanel->SetActive(false);
}

void TutorialManager::SkipTo(TutorialStep first, TutorialStep last) {
    for (int step = Index(first); step <= Index(last); ++step) SetFlag(StepAt(step));
    StartTutorialSection(Index(last) + 1);
}

bool TutorialManager::AlreadyDone(TutorialStep step) {
    if (!FlagSet(step)) return false;
    StartTutorialSection(Index(step) + 1);
    return true;
}

std::function<void()> TutorialManager::Next(TutorialStep step) {
    return [this, step] {
        SetFlag(step);
        StartTutorialSection(Index(step) + 1);
    };
}

// ---- the puppy on the board ----

void TutorialManager::StartPuppyStep(TutorialStep step) {
    using S = TutorialStep;
    // A player who already cared for the puppy skips to the map, with the currencies shown as
    // at the section's end (otherwise they stayed hidden until the next start).
    if (Index(step) <= Index(S::HeartComplete) && HeartPoints() != 0) {
        ShowAllCurrencySections();
        SkipTo(S::FirstMerge, S::BackToBoard);
        return;
    }
    if (AlreadyDone(step)) return;
    const std::function<void()> next = Next(step);
    switch (step) {
        case S::FirstMerge:
            if (!BoardHas(kFirstMergeItem, 2)) break;
            ShowText(step);
            Drag(FirstOnBoard(kFirstMergeItem, 0), FirstOnBoard(kFirstMergeItem, 1));
            Poll([this] { return BoardHas(kSecondMergeItem) || HeartPoints() != 0; }, next);
            return;
        case S::CobwebMerge:
            if (!BoardHas(kSecondMergeItem) || !BoardHasCobwebbed(kSecondMergeItem)) break;
            ShowText(step);
            Drag(FirstOnBoard(kSecondMergeItem), FirstCobwebbedOnBoard(kSecondMergeItem));
            Poll([this] { return BoardHas(kGeneratorItem) || HeartPoints() != 0; }, next);
            return;
        case S::GeneratorTap:
            if (!BoardHas(kGeneratorItem)) break;
            SelectFirstGenerator();
            ShowText(step);
            TapHold(FirstOnBoard(kGeneratorItem), kGeneratorTapSeconds);
            Poll([this] { return BoardHas(kFirstQuestItem) || HeartPoints() != 0; }, next);
            return;
        case S::BoneToPuppy:
            if (!BoardHas(kFirstQuestItem)) break;
            ShowText(step);
            Drag(FirstOnBoard(kFirstQuestItem), ObjectOf(puppyButton));
            Poll([this] { return !BoardHas(kFirstQuestItem); }, next);
            return;
        case S::OpenPuppy:
            if (PuppyScreenShowing()) break;
            ShowText(step);
            MoveCursor(ObjectOf(puppyButton), ObjectOf(puppyButton), kMoveSeconds, kTapSeconds,
                       false, true, kGlideSeconds);
            Poll([this] { return PuppyScreenShowing(); }, next);
            return;
        case S::HeartComplete:
            if (!PuppyScreenShowing()) break;
            ShowText(step);
            PointAt(ActivePuppyScreenControl(true));
            Poll([this] { return HeartPoints() > 0; }, next);
            return;
        case S::BackToBoard:
            if (!PuppyScreenShowing() || HeartPoints() <= 0) {
                ShowAllCurrencySections();
                break;
            }
            ShowText(step);
            PointAt(ActivePuppyScreenControl(false));
            Poll([this] { return !PuppyScreenShowing(); },
                 [this, next] {
                     ShowAllCurrencySections();
                     next();
                 });
            return;
        default:
            return;
    }
    next();
}

void TutorialManager::SelectFirstGenerator() {
    if (links_->selectionManager == nullptr) return;
    MergeItemManager* generator =
        (*links_->mergeItemsInField)[static_cast<std::size_t>(kGeneratorItem)]
            .unlockedMergeItemsInField.front();
    if (links_->selectionManager->GetLastSelectedItem() != generator)
        links_->selectionManager->SetItemSelected(generator);
}

// ---- the map ----

void TutorialManager::StartMapStep(TutorialStep step) {
    using S = TutorialStep;
    if (FirstMapNodeDone()) {
        SkipTo(S::OpenMap, S::ClaimFirstNode);
        return;
    }
    if (AlreadyDone(step)) return;
    const std::function<void()> next = Next(step);
    switch (step) {
        case S::OpenMap:
            if (MapShowing()) break;
            ShowText(step);
            PointAt(ObjectOf(toMapButton));
            Poll([this] { return MapShowing(); }, next);
            return;
        case S::MapIntroduction:
            if (!IsShowing(mapAreaIntroductionCanvas)) break;
            ShowText(step);
            PointAt(mapAreaIntroductionButton);
            Poll([this] { return !IsShowing(mapAreaIntroductionCanvas); }, next);
            return;
        case S::FirstNodeMarker: {
            if (IsShowing(mapQuestDetailPanel)) break;
            ShowText(step);
            engine::SceneObject* marker = FirstNodeMarker();
            if (marker == nullptr) {
                // The map's areas load across frames: the hand waits for the marker rather than
                // pointing at the grass.
                Poll(
                    [this] {
                        return FirstNodeMarker() != nullptr || IsShowing(mapQuestDetailPanel);
                    },
                    [this, step] { StartTutorialSection(step); });
                return;
            }
            PointAt(marker);
            Poll([this] { return IsShowing(mapQuestDetailPanel); }, next);
            return;
        }
        case S::ClaimFirstNode: {
            if (!MapShowing()) break;
            ShowText(step);
            MapNodeDetailsPanelManager* details =
                links_->mapManager != nullptr ? links_->mapManager->GetMapAreaNodeDetailsPanel()
                                              : nullptr;
            ButtonView* button = details != nullptr ? details->GetClaimOrPlayButton() : nullptr;
            PointAt(button != nullptr ? button->root : nullptr);
            Poll([this] { return FirstMapNodeDone() || !MapShowing(); }, next);
            return;
        }
        default:
            return;
    }
    next();
}

// The first node's marker, which the player taps, once the map's first area has made it.
engine::SceneObject* TutorialManager::FirstNodeMarker() const {
    MapAreaManager* area =
        links_->mapManager != nullptr ? links_->mapManager->GetMapArea(0) : nullptr;
    MapAreaNodeManager* node = area != nullptr ? area->GetMapAreaNode(0) : nullptr;
    MapAreaNodeMarkerManager* marker = node != nullptr ? node->GetMarkerManager() : nullptr;
    if (marker == nullptr || !marker->Object().ActiveInHierarchy()) return nullptr;
    return &marker->Object();
}

// ---- the store ----

void TutorialManager::StartStoreStep(TutorialStep step) {
    using S = TutorialStep;
    auto toBag = [this] { StartTutorialSection(S::OpenBag); };
    if (step == S::OpenStore) {
        if (PiggyBankClaimed()) {
            SetFlag(S::OpenStore);
            SetFlag(S::DailyGift);
            toBag();
            return;
        }
        if (!FlagSet(S::OpenStore)) {
            if (!IsShowing(storePanel)) {
                ShowText(step);
                PointAt(ObjectOf(storeButton));
                Poll([this] { return IsShowing(storePanel); }, Next(S::OpenStore));
                return;
            }
            SetFlag(S::OpenStore);
        }
        StartTutorialSection(S::DailyGift);
        return;
    }
    if (!IsShowing(storePanel)) {
        SetFlag(S::OpenStore);
        SetFlag(S::DailyGift);
    } else if (!FlagSet(S::DailyGift)) {
        if (!PiggyBankClaimed()) {
            ShowText(step);
            PointAt(piggyBankClaimButton);
            // Closing the store ends the step too, as a start with the store closed does: nothing
            // would point back at the store.
            Poll([this] { return PiggyBankClaimed() || !IsShowing(storePanel); },
                 [this, toBag] {
                     SetFlag(S::DailyGift);
                     toBag();
                 });
            return;
        }
        SetFlag(S::DailyGift);
    }
    toBag();
}

// ---- the bag ----

void TutorialManager::StartInventoryStep(TutorialStep step) {
    using S = TutorialStep;
    if (step == S::OpenBag) {
        if (!FlagSet(S::OpenBag)) {
            if (!IsShowing(inventoryPanel)) {
                ShowText(step);
                PointAt(ObjectOf(inventoryButton));
                Poll([this] { return IsShowing(inventoryPanel); }, Next(S::OpenBag));
                return;
            }
            SetFlag(S::OpenBag);
        }
        StartTutorialSection(S::TakeFromBag);
        return;
    }
    auto finish = [this] {
        SetFlag(S::OpenBag);
        SetFlag(S::TakeFromBag);
        CompleteTutorial();
    };
    if (!FirstInventorySlotHoldsItem() || !IsShowing(inventoryPanel)) {
        finish();
        return;
    }
    ShowText(step);
    PointAt(InventoryTileOfFirstSlot());
    // Closing the bag ends the step too: with the board full the item cannot come out, and the
    // board stays veiled while the step runs.
    Poll([this] { return !FirstInventorySlotHoldsItem() || !IsShowing(inventoryPanel); }, finish);
}

}  // namespace wagtide
