// The fifteen steps. Each either finds its goal already met and moves on without pointing, or
// points with the cursor and polls until the player has done it; then it records its flag and
// starts the next step.

#include <functional>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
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

void TutorialManager::ShowText(int step) {
    if (tutorialMergeScreenTextPanel != nullptr) tutorialMergeScreenTextPanel->SetActive(true);
    SetTutorialText(engine::Localizer().Translate(kTextTermPrefix + std::to_string(step)));
}

void TutorialManager::SkipTo(int first, int last) {
    for (int step = first; step <= last; ++step) SetFlag(step);
    StartTutorialSection(last + 1);
}

bool TutorialManager::AlreadyDone(int step) {
    if (!FlagSet(step)) return false;
    StartTutorialSection(step + 1);
    return true;
}

std::function<void()> TutorialManager::Next(int step) {
    return [this, step] {
        SetFlag(step);
        StartTutorialSection(step + 1);
    };
}

// ---- the puppy on the board: steps 0–6 ----

void TutorialManager::StartPuppyStep(int step) {
    // A player who already cared for the puppy skips to the map, with the currencies shown as
    // at the section's end (otherwise they stayed hidden until the next start).
    if (step <= 5 && HeartPoints() != 0) {
        ShowAllCurrencySections();
        SkipTo(0, 6);
        return;
    }
    if (AlreadyDone(step)) return;
    const std::function<void()> next = Next(step);
    switch (step) {
        case 0:
            if (!BoardHas(kFirstMergeItem, 2)) break;
            ShowText(0);
            Drag(FirstOnBoard(kFirstMergeItem, 0), FirstOnBoard(kFirstMergeItem, 1));
            Poll([this] { return BoardHas(kSecondMergeItem) || HeartPoints() != 0; }, next);
            return;
        case 1:
            if (!BoardHas(kSecondMergeItem) || !BoardHasCobwebbed(kSecondMergeItem)) break;
            ShowText(1);
            Drag(FirstOnBoard(kSecondMergeItem), FirstCobwebbedOnBoard(kSecondMergeItem));
            Poll([this] { return BoardHas(kGeneratorItem) || HeartPoints() != 0; }, next);
            return;
        case 2:
            if (!BoardHas(kGeneratorItem)) break;
            ShowText(2);
            TapHold(FirstOnBoard(kGeneratorItem), kGeneratorTapSeconds);
            Poll([this] { return BoardHas(kFirstQuestItem) || HeartPoints() != 0; }, next);
            return;
        case 3:
            if (!BoardHas(kFirstQuestItem)) break;
            ShowText(3);
            Drag(FirstOnBoard(kFirstQuestItem), ObjectOf(puppyButton));
            Poll([this] { return !BoardHas(kFirstQuestItem); }, next);
            return;
        case 4:
            if (PuppyScreenShowing()) break;
            ShowText(4);
            MoveCursor(ObjectOf(puppyButton), ObjectOf(puppyButton), kMoveSeconds, kTapSeconds,
                       false, true, kGlideSeconds);
            Poll([this] { return PuppyScreenShowing(); }, next);
            return;
        case 5:
            if (!PuppyScreenShowing()) break;
            PointAt(ActivePuppyScreenControl(true));
            Poll([this] { return HeartPoints() > 0; }, next);
            return;
        case 6:
            if (!PuppyScreenShowing() || HeartPoints() <= 0) {
                ShowAllCurrencySections();
                break;
            }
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

// ---- the map: steps 7–10 ----

void TutorialManager::StartMapStep(int step) {
    if (FirstMapNodeDone()) {
        SkipTo(7, 10);
        return;
    }
    if (AlreadyDone(step)) return;
    const std::function<void()> next = Next(step);
    switch (step) {
        case 7:
            if (MapShowing()) break;
            PointAt(ObjectOf(toMapButton));
            Poll([this] { return MapShowing(); }, next);
            return;
        case 8:
            if (!IsShowing(mapAreaIntroductionCanvas)) break;
            PointAt(mapAreaIntroductionButton);
            Poll([this] { return !IsShowing(mapAreaIntroductionCanvas); }, next);
            return;
        case 9:
            if (IsShowing(mapQuestDetailPanel)) break;
            PointAt(FirstNodeMarker());
            Poll([this] { return IsShowing(mapQuestDetailPanel); }, next);
            return;
        case 10: {
            if (!MapShowing()) break;
            MapNodeDetailsPanelManager* details =
                mapManager != nullptr ? mapManager->GetMapAreaNodeDetailsPanel() : nullptr;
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

// The first node's marker, which the player taps; the screen's centre while it has none.
engine::SceneObject* TutorialManager::FirstNodeMarker() const {
    MapAreaManager* area = mapManager != nullptr ? mapManager->GetMapArea(0) : nullptr;
    MapAreaNodeManager* node = area != nullptr ? area->GetMapAreaNode(0) : nullptr;
    MapAreaNodeMarkerManager* marker = node != nullptr ? node->GetMarkerManager() : nullptr;
    return marker != nullptr ? &marker->Object() : tutorialCenter;
}

// ---- the store: steps 11–12 ----

void TutorialManager::StartStoreStep(int step) {
    auto toBag = [this] { StartTutorialSection(13); };
    if (step == 11) {
        if (PiggyBankClaimed()) {
            SetFlag(11);
            SetFlag(12);
            toBag();
            return;
        }
        if (!FlagSet(11)) {
            auto next = [this] {
                SetFlag(11);
                StartTutorialSection(12);
            };
            if (!IsShowing(storePanel)) {
                PointAt(ObjectOf(storeButton));
                Poll([this] { return IsShowing(storePanel); }, next);
                return;
            }
            SetFlag(11);
        }
        StartTutorialSection(12);
        return;
    }
    if (!IsShowing(storePanel)) {
        SetFlag(11);
        SetFlag(12);
    } else if (!FlagSet(12)) {
        if (!PiggyBankClaimed()) {
            PointAt(piggyBankClaimButton);
            // Closing the store ends the step too, as a start with the store closed does: the
            // board stays veiled while the step runs, and nothing would point back at the store.
            Poll([this] { return PiggyBankClaimed() || !IsShowing(storePanel); },
                 [this, toBag] {
                     SetFlag(12);
                     toBag();
                 });
            return;
        }
        SetFlag(12);
    }
    toBag();
}

// ---- the bag: steps 13–14 ----

void TutorialManager::StartInventoryStep(int step) {
    if (step == 13) {
        if (!FlagSet(13)) {
            if (!IsShowing(inventoryPanel)) {
                PointAt(ObjectOf(inventoryButton));
                Poll([this] { return IsShowing(inventoryPanel); },
                     [this] {
                         SetFlag(13);
                         StartTutorialSection(14);
                     });
                return;
            }
            SetFlag(13);
        }
        StartTutorialSection(14);
        return;
    }
    auto finish = [this] {
        SetFlag(13);
        SetFlag(14);
        CompleteTutorial();
    };
    if (!FirstInventorySlotHoldsItem() || !IsShowing(inventoryPanel)) {
        finish();
        return;
    }
    PointAt(InventoryTileOfFirstSlot());
    // Closing the bag ends the step too: with the board full the item cannot come out, and the
    // board stays blocked while the step runs.
    Poll([this] { return !FirstInventorySlotHoldsItem() || !IsShowing(inventoryPanel); }, finish);
}

}  // namespace wagtide
