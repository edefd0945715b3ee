/*
 * Types a label's text with a tween and raises one event when the text is complete. OnEnable
 * starts the tween, and both its completion and Skip end in Finish, where typing_ lets only the
 * first one through. Disabling stops the typing without raising the event.
 */
#include "game/ui/utilities/PlayTextAnimation.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"

namespace wagtide {

void PlayTextAnimation::OnEnable() {
    auto* label = Object().GetComponent<engine::Label>();
    auto* localized = Object().GetComponent<engine::LocalizedText>();
    if (label == nullptr) return;
    endText_ = localized != nullptr ? engine::Localizer().Translate(localized->Term())
                                    : label->Text();
    // The localization component would put the whole text back at once.
    if (localized != nullptr) localized->SetEnabled(false);
    // Cleared only after endText_ is taken, since without a localization component the label
    // itself is the source.
    label->SetText("");
    typing_ = true;
    typing_tween_ = engine::DoText(*label, endText_, kTypingSeconds, /*richText*/ true,
                                   /*scrambleDigits*/ false);
    typing_tween_.SetEase(engine::Ease::Linear).OnComplete([this, life = Life()] {
        if (life.Alive()) Finish();
    });
    // listenedButton_ remembers which button holds the listener, so OnDisable removes it from that
    // one even if skipTextButton has changed since.
    if (skipTextButton != nullptr && listenedButton_ == nullptr) {
        listenedButton_ = skipTextButton;
        skipListener_ = skipTextButton->onClick.AddListener([this, life = Life()] {
            if (life.Alive()) Skip();
        });
    }
}

void PlayTextAnimation::OnDisable() {
    typing_tween_.Kill();
    typing_ = false;
    if (listenedButton_ != nullptr) {
        listenedButton_->onClick.RemoveListener(skipListener_);
        listenedButton_ = nullptr;
    }
}

void PlayTextAnimation::Skip() {
    if (!typing_) return;
    // Killed first so the tween cannot write a partial text over the full one.
    typing_tween_.Kill();
    if (auto* label = Object().GetComponent<engine::Label>()) label->SetText(endText_);
    Finish();
}

void PlayTextAnimation::Finish() {
    if (!typing_) return;
    // Cleared before the event, so a handler that calls Skip returns at once and does not raise it
    // again.
    typing_ = false;
    playAfterTextAnimation.Invoke();
}

}  // namespace wagtide
