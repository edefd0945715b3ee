// The hand cursor that moves, taps and drags in an endless loop, and the typed instruction.

#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "game/tutorial/TutorialManager.h"

namespace wagtide {
namespace {

// How far below the target's centre the fingertip points, as a share of its height.
constexpr float kBelowCentre = 0.3f;

// Where the fingertip stands when it points at the object: below its centre, so the hand, which
// hangs down from the tip, leaves the object's label readable ("Free" on the daily gift); in the
// cursor's root space. Nothing for an object that is gone or not shown.
bool PointOf(const engine::SceneObject& cursor, const engine::SceneObject* target,
             const engine::LifetimeRef& life, engine::Vec2& at) {
    // The cursor itself (a glide from where it stands) counts while it is hidden.
    if (target == &cursor) {
        at = cursor.Position();
        return true;
    }
    if (target == nullptr || !life.Alive() || !target->ActiveInHierarchy()) return false;
    const engine::Rect rect = target->WorldRect();
    const engine::Vec2 centre = target->WorldCenter();
    const engine::Vec2 below{centre.x, centre.y + rect.h * kBelowCentre};
    at = engine::ScreenToRoot(cursor, engine::RootToScreen(*target, below));
    return true;
}

}  // namespace

void TutorialManager::MoveCursor(engine::SceneObject* start, engine::SceneObject* end,
                                 float moveAnimationDuration, float tapDuration, bool drag,
                                 bool moveCursorToEndFirst, float initialCursorMoveDuration) {
    if (cursor == nullptr) return;
    cursorRunning_ = true;
    SetCursorState(false, cursor->Position());
    if (moveCursorToEndFirst) initialMoveSequenceCompleted = false;
    startPosition = start;
    endPosition = end;
    startLife_ = start != nullptr ? start->Life() : engine::LifetimeRef();
    endLife_ = end != nullptr ? end->Life() : engine::LifetimeRef();
    // Only the first cursor of a run waits before it shows.
    if (!initialDelay) {
        delayRoutine_.Stop();
        delayRoutine_ = engine::Routines().Start(
            Life(), InitialDelayRoutine(start, end, moveAnimationDuration, tapDuration, drag,
                                        moveCursorToEndFirst, initialCursorMoveDuration));
        return;
    }
    tutorialCursorSequence.Kill();
    engine::SceneObject& hand = *cursor;
    auto again = [this, start, end, moveAnimationDuration, tapDuration, drag, moveCursorToEndFirst,
                  initialCursorMoveDuration, life = Life()] {
        if (life.Alive())
            MoveCursor(start, end, moveAnimationDuration, tapDuration, drag, moveCursorToEndFirst,
                       initialCursorMoveDuration);
    };
    engine::Vec2 from;
    engine::Vec2 to;
    tutorialCursorSequence = engine::Tweens().NewSequence();
    tutorialCursorSequence.SetTarget(Life());
    // A target that is gone or hidden this time: the cursor stays hidden and looks again.
    if (!PointOf(hand, start, startLife_, from) || !PointOf(hand, end, endLife_, to)) {
        tutorialCursorSequence.AppendInterval(kHiddenMoveSeconds).AppendCallback(again);
        return;
    }
    tutorialCursorSequence.Append(
        engine::DoMove(hand, from, kHiddenMoveSeconds).OnComplete([this, from] {
            SetCursorState(true, from);
        }));
    if (!initialMoveSequenceCompleted) {
        tutorialCursorSequence.Append(engine::DoMove(hand, to, initialCursorMoveDuration));
        initialMoveSequenceCompleted = true;
    }
    tutorialCursorSequence.Append(engine::DoScale(hand, kTapScale, tapDuration * 0.5f));
    tutorialCursorSequence.Append(engine::DoScale(hand, 1.0f, tapDuration * 0.5f));
    if (drag) tutorialCursorSequence.Append(engine::DoMove(hand, to, moveAnimationDuration));
    tutorialCursorSequence.Append(
        engine::DoScale(hand, kTapScale, tapDuration * 0.5f).OnComplete(again));
}

engine::Routine TutorialManager::InitialDelayRoutine(engine::SceneObject* start,
                                                     engine::SceneObject* end, float move,
                                                     float tap, bool drag, bool endFirst,
                                                     float glide) {
    co_await engine::WaitSeconds(initialDelayWaitTime);
    initialDelay = true;
    MoveCursor(start, end, move, tap, drag, endFirst, glide);
}

void TutorialManager::SetCursorState(bool active, engine::Vec2 position) {
    if (cursor == nullptr) return;
    cursor->SetPosition(position);
    cursor->SetActive(active);
}

void TutorialManager::StopCursor() {
    tutorialCursorSequence.Kill();
    delayRoutine_.Stop();
    cursorRunning_ = false;
    if (cursor != nullptr) {
        cursor->SetActive(false);
        cursor->SetScale(1.0f);
    }
}

void TutorialManager::SetTutorialText(const std::string& textToSet) {
    if (tutorialMergeScreenText == nullptr) return;
    textAnim.Kill();
    tutorialMergeScreenText->SetText("");
    textAnim = engine::DoText(*tutorialMergeScreenText, textToSet, kTypingSeconds, true, false)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(Life());
}

}  // namespace wagtide
