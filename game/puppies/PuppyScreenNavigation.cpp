/*
 * Shows and hides the active puppy's pop-up and keeps the quests in step with it. The frame is
 * looked up afresh on each call, so a change of active puppy needs no notice here.
 */
#include "game/puppies/PuppyScreenNavigation.h"

#include "engine/scene/SceneObject.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyManager.h"
#include "game/puppies/PuppyQuestManager.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {
namespace {

// Null when the manager, active screen, its object or the frame component is absent.
PopUpFrame* FrameOf(PuppyManager* puppies) {
    PuppyScreen* screen = puppies ? puppies->GetActivePuppyScreen() : nullptr;
    if (!screen || !screen->PuppyScreenObject) return nullptr;
    return screen->PuppyScreenObject->GetComponent<PopUpFrame>();
}

}  // namespace

void PuppyScreenNavigation::OpenActivePuppyScreen() {
    PopUpFrame* frame = FrameOf(puppyManager);
    // Without a screen the reward bubble stays as it is.
    if (!frame) return;
    if (boardPuppy) boardPuppy->DisableRewardCollectPossibility();
    if (!frame->Shown()) frame->Show();
    if (puppyQuestManager) puppyQuestManager->UpdatePuppyQuestsPanel();
}

void PuppyScreenNavigation::CloseActivePuppyScreen() {
    if (PopUpFrame* frame = FrameOf(puppyManager)) frame->Hide();
    // Runs even when no frame was found to hide.
    if (puppyQuestManager) puppyQuestManager->CheckQuestCompletion();
}

bool PuppyScreenNavigation::ActivePuppyScreenShown() const {
    PopUpFrame* frame = FrameOf(puppyManager);
    return frame && frame->Shown();
}

}  // namespace wagtide
