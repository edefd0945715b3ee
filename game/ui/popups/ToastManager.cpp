#include "game/ui/popups/ToastManager.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Label.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kPillSize{820, 124};
// Above the middle of the board, clear of the top bar and the puppy panel.
constexpr Vec2 kAnchor{0.5f, 0.36f};
constexpr engine::Color kPill = engine::Color::Hex(0x4A3A58, 0.92f);

}  // namespace

ToastManager* ToastManager::InScene() {
    SceneObject* object = engine::Scenes().FindByName(kObjectName);
    return object != nullptr ? object->GetComponent<ToastManager>() : nullptr;
}

void ToastManager::ShowTerm(std::string_view term) {
    Show(engine::Localizer().Translate(term));
}

void ToastManager::Show(std::string_view text) {
    if (toastRoot == nullptr) return;
    const bool sameAgain = IsShown() && Text() == text;
    if (toastText != nullptr) toastText->SetText(text);
    Object().SetAsLastSibling();
    Object().SetActive(true);
    if (!sameAgain) PlayUiSound("error");
    sequence_.Kill();
    engine::InputGroup* fade = group;
    auto getAlpha = [fade] { return fade != nullptr ? fade->alpha : 1.0f; };
    auto setAlpha = [fade](float a) {
        if (fade != nullptr) fade->alpha = a;
    };
    SceneObject* root = toastRoot;
    if (!sameAgain) {
        setAlpha(0.0f);
        root->SetScale(0.9f);
    }
    sequence_ = engine::Tweens().NewSequence();
    sequence_.Append(engine::Tweens().To(getAlpha, setAlpha, 1.0f, kFadeInSeconds))
        .Join(engine::Tweens()
                  .To([root] { return root->Scale(); }, [root](Vec2 s) { root->SetScale(s); },
                      Vec2{1, 1}, kFadeInSeconds)
                  .SetEase(engine::Ease::OutBack))
        .AppendInterval(kStaySeconds)
        .Append(engine::Tweens().To(getAlpha, setAlpha, 0.0f, kFadeOutSeconds))
        .SetTarget(Object().Life())
        .OnComplete([holder = &Object()] { holder->SetActive(false); });
}

void ToastManager::Hide() {
    sequence_.Kill();
    Object().SetActive(false);
}

bool ToastManager::IsShown() const {
    return Object().ActiveSelf();
}

std::string ToastManager::Text() const {
    return toastText != nullptr ? toastText->Text() : std::string();
}

ToastManager* BuildToast(SceneObject* layer) {
    SceneObject* holder = layer->CreateChild(ToastManager::kObjectName);
    holder->StretchToParent(0, 0, 0, 0);
    auto* manager = holder->AddComponent<ToastManager>();
    engine::Image* pill =
        MakePanel(holder, "ToastPill", kAnchor, {0, 0}, kPillSize, PanelLook::Pill(kPill));
    pill->raycastTarget = false;
    engine::Label* text =
        MakeLabel(&pill->Object(), "ToastText", "",
                  TextStyle::Heading().Sized(44).With(Palette::kInkOnColour), 36, 8);
    auto* group = pill->Object().AddComponent<engine::InputGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    manager->toastRoot = &pill->Object();
    manager->group = group;
    manager->toastText = text;
    // Like a pop-up's root, the toast's object is active only while it shows.
    holder->SetActive(false);
    return manager;
}

}  // namespace wagtide
