#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class InputGroup;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

// A short message that says why a tap did nothing ("Board full", "Recharging 4:12") without
// stopping play: a dark pill over the board that fades in, stays a moment and fades out. It
// takes no taps. A second message while one shows replaces its text and starts its stay again;
// the same message again only starts the stay again (no second sound, no stack).
//
// Usage: ToastManager::InScene()->ShowTerm("GENERAL/toast_board_full"), or Show(text) with a
// text already translated. The main scene builds one (BuildToast) last on its pop-up layer.
class ToastManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Toast";
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kStaySeconds = 1.6f;
    static constexpr float kFadeOutSeconds = 0.35f;

    // The active scene's toast, or null when the scene has none.
    static ToastManager* InScene();

    void Show(std::string_view text);
    void ShowTerm(std::string_view term);
    // Hides it at once.
    void Hide();

    bool IsShown() const;
    std::string Text() const;

    // Scene references (BuildToast sets them).
    engine::SceneObject* toastRoot = nullptr;
    engine::InputGroup* group = nullptr;
    engine::Label* toastText = nullptr;

  private:
    engine::Sequence sequence_;
};

// Builds the toast on the pop-up layer (a full-screen canvas), hidden, and returns its manager.
ToastManager* BuildToast(engine::SceneObject* layer);

// Terms of the refusals the toast says.
namespace ToastTerms {
inline constexpr const char* kBoardFull = "GENERAL/toast_board_full";
inline constexpr const char* kNotEnoughEnergy = "GENERAL/toast_not_enough_energy";
// "Recharging {0}": {0} is the time left, as "4:12".
inline constexpr const char* kRecharging = "GENERAL/toast_recharging";
}  // namespace ToastTerms

}  // namespace wagtide
