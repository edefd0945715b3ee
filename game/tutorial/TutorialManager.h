#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/board/MergeItemInField.h"
#include "game/tutorial/TutorialStepTable.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class GameData;
class InventoryManager;
struct JsonPlayerData;
class JsonPlayerDataManager;
class MapManager;
class PopUpFrame;
class PuppyManager;
class SelectionManager;

// The first-time tutorial of the main scene: it walks the step table (TutorialStepTable.h),
// fifteen steps in four sections (the puppy on the board, the map, the store, the bag). Each step
// points at one control or item with the hand cursor under a typed instruction, and waits until
// the player has done it; then it records its flag in the save and starts the next step. The map,
// store and bag sections begin once the player's level reaches the feature's unlock level; until
// then, and while a section runs, the navigation that would lead away is hidden or blocked, as
// the step's row says. After the last step the tutorial is complete and never loads again.
class TutorialManager : public engine::Component {
  public:
    static constexpr int kUsedSteps = kTutorialUsedSteps;
    // Seconds between two checks of a step's goal, and of the waiting for the board screen.
    static constexpr double kPollSeconds = 0.3;
    static constexpr double kWaitForBoardSeconds = 1.0;
    // The cursor's timings (seconds) and its tap scale.
    static constexpr float kMoveSeconds = 1.5f;
    static constexpr float kTapSeconds = 1.0f;
    static constexpr float kGeneratorTapSeconds = 2.0f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kHiddenMoveSeconds = 0.5f;
    static constexpr float kTapScale = 1.3f;
    static constexpr float kTypingSeconds = 4.0f;
    // The instruction of step k is this term followed by k.
    static constexpr const char* kTextTermPrefix = "GENERAL/FTUE_";

    // Called last at start, only while the tutorial is not complete.
    // What the tutorial reads and points at beyond its scene references, handed over once (by
    // the main scene's composition root, last). The pointers may be null where a scene has no
    // such part: the steps that need it then wait.
    struct Links {
        JsonPlayerData& jsonPlayerData;
        JsonPlayerDataManager& jsonPlayerDataManager;
        GameData& gameData;
        // The board's items, where the first steps point.
        std::vector<MergeItemInField>* mergeItemsInField = nullptr;
        PuppyManager* puppyManager = nullptr;
        MapManager* mapManager = nullptr;
        InventoryManager* inventoryManager = nullptr;
        // The board's selection: the generator step selects the generator it points at, so the
        // player's first tap spawns as the instruction says (after a restart nothing is
        // selected).
        SelectionManager* selectionManager = nullptr;
    };

    // Takes the links and starts the section that is due.
    void LoadTutorial(const Links& links);
    // Also after every level claim that reaches an unlock level. Does nothing until the tutorial
    // is loaded (a completed tutorial is never loaded).
    void CheckWhetherToStartATutorialSection();
    void StartTutorialSection(int step);
    void StartTutorialSection(TutorialStep step) { StartTutorialSection(Index(step)); }
    // The feature gates; nothing once the tutorial is complete or while it is not loaded.
    void SetObjectStates();

    // The cursor and the instruction text.
    void MoveCursor(engine::SceneObject* startPosition, engine::SceneObject* endPosition,
                    float moveAnimationDuration, float tapDuration, bool drag,
                    bool moveCursorToEndFirst, float initialCursorMoveDuration);
    void SetCursorState(bool active, engine::Vec2 position);
    void SetTutorialText(const std::string& textToSet);
    void StopCursor();

    bool Loaded() const { return loaded_; }
    // Whether a pop-up that opens by itself waits: while a step points at a control the pop-up
    // would cover. The map's introduction opens during the map's steps, which point at it.
    bool HoldsSelfOpening(SelfOpeningPopUp kind) const;
    // Whether the store must open at its top: the store's steps point at its daily gift.
    bool KeepsStoreAtTop() const;
    // What the running step points at (the cursor's end object), or null.
    engine::SceneObject* CursorTarget() const { return cursorRunning_ ? endPosition : nullptr; }

    // Scene references: the instruction, the cursor, the navigation it gates, the screens and
    // pop-ups whose being shown it reads.
    engine::SceneObject* tutorialMergeScreenTextPanel = nullptr;
    engine::Label* tutorialMergeScreenText = nullptr;
    engine::SceneObject* cursor = nullptr;
    engine::Button* toMapButton = nullptr;
    engine::Button* toMergeScreenButton = nullptr;
    engine::Button* puppyButton = nullptr;
    engine::Button* tasksPanelButton = nullptr;
    engine::Button* storeButton = nullptr;
    // Other controls that open the store; they follow the store button's gate.
    std::vector<engine::SceneObject*> moreStoreOpeners;
    engine::Button* inventoryButton = nullptr;
    engine::Button* settingsButton = nullptr;
    // The puppy screen's way back; without one, the active puppy screen's close button.
    engine::SceneObject* backToMergeGridButtonFromPuppyScreen = nullptr;
    engine::SceneObject* gemSection = nullptr;
    engine::SceneObject* coinSection = nullptr;
    engine::SceneObject* energySection = nullptr;
    engine::SceneObject* sellButton = nullptr;
    engine::SceneObject* tutorialBlockScreenBesidesBottomNavigation = nullptr;
    engine::SceneObject* tutorialClouds = nullptr;
    engine::SceneObject* tutorialCenter = nullptr;
    engine::SceneObject* mergeScreen = nullptr;
    engine::SceneObject* mapPanel = nullptr;
    engine::SceneObject* mapQuestDetailPanel = nullptr;
    engine::SceneObject* mapAreaIntroductionCanvas = nullptr;
    engine::SceneObject* mapAreaIntroductionButton = nullptr;
    engine::Button* closeDetailPanelButton = nullptr;
    engine::SceneObject* storePanel = nullptr;
    engine::SceneObject* piggyBankClaimButton = nullptr;
    engine::SceneObject* inventoryPanel = nullptr;
    float initialDelayWaitTime = 1.0f;

    // Run time: sections whose gates need no more evaluating, the step a waiting routine starts.
    bool heartCompleted = false;
    bool mapCompleted = false;
    bool storeCompleted = false;
    bool inventoryCompleted = false;
    int tutorialIndexToSTart = -1;

    // The cursor's state.
    engine::Sequence tutorialCursorSequence;
    engine::TweenHandle textAnim;
    engine::SceneObject* startPosition = nullptr;
    engine::SceneObject* endPosition = nullptr;
    bool initialDelay = false;
    bool initialMoveSequenceCompleted = true;

  protected:
    void OnDestroy() override;

  private:
    // Handed in by LoadTutorial.
    std::optional<Links> links_;

    // What a step needs to know about the game.
    bool FlagSet(TutorialStep step) const;
    void SetFlag(TutorialStep step);
    std::optional<TutorialStep> OpenStep() const;
    int Level() const;
    int UnlockLevel(LevelGate gate) const;
    int HeartPoints() const;
    bool FirstMapNodeDone() const;
    bool PiggyBankClaimed() const;
    bool FirstInventorySlotHoldsItem() const;
    bool BoardHas(int itemId, int atLeast = 1) const;
    bool BoardHasCobwebbed(int itemId) const;
    engine::SceneObject* FirstOnBoard(int itemId, int index = 0) const;
    engine::SceneObject* FirstCobwebbedOnBoard(int itemId) const;
    bool BoardScreenShowing() const;
    bool PuppyScreenShowing() const;
    bool MapShowing() const;
    engine::SceneObject* ActivePuppyScreenControl(bool heartButton) const;
    engine::SceneObject* InventoryTileOfFirstSlot() const;
    engine::SceneObject* FirstNodeMarker() const;

    // The sections. A section whose goal is met records its flags first..last and starts the
    // step after; a step whose flag is set starts the next one; Next(step) records the step
    // and starts the next.
    void SkipTo(TutorialStep first, TutorialStep last);
    bool AlreadyDone(TutorialStep step);
    std::function<void()> Next(TutorialStep step);
    void StartPuppyStep(TutorialStep step);
    void StartMapStep(TutorialStep step);
    void StartStoreStep(TutorialStep step);
    void StartInventoryStep(TutorialStep step);
    void CompleteTutorial();
    void ShowAllCurrencySections();
    void SelectFirstGenerator();
    // The gates of the step table.
    bool SectionLifted(TutorialSection section) const;
    void MarkSectionLifted(TutorialSection section);
    void ApplyGates(TutorialControls controls, TutorialControls hides, TutorialControls blocks,
                    TutorialControls shows);
    void SetGatedNavigation(TutorialControls hidden);

    // Cursor kinds.
    void Drag(engine::SceneObject* from, engine::SceneObject* to);
    void TapHold(engine::SceneObject* on, float tapSeconds);
    void PointAt(engine::SceneObject* target);
    void ShowText(TutorialStep step);
    void HideText();

    // The step's one polling routine: checks `done` at once and every kPollSeconds; when it
    // holds, runs `then`. A new step start replaces it, so a step never polls twice.
    void Poll(std::function<bool()> done, std::function<void()> then);
    void WaitForBoardScreen(TutorialStep step);
    engine::Routine PollRoutine(std::function<bool()> done, std::function<void()> then);
    engine::Routine WaitForBoardRoutine();
    engine::Routine InitialDelayRoutine(engine::SceneObject* start, engine::SceneObject* end,
                                        float move, float tap, bool drag, bool endFirst,
                                        float glide);

    bool loaded_ = false;
    bool cursorRunning_ = false;
    // The step whose instruction the card shows (-1: none yet).
    int shownText_ = -1;
    // The cursor's objects may go (an item merged away): their lifetimes are checked first.
    engine::LifetimeRef startLife_;
    engine::LifetimeRef endLife_;
    engine::RoutineHandle stepRoutine_;
    engine::RoutineHandle delayRoutine_;
};

}  // namespace wagtide
