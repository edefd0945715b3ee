#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

namespace wagtide {

// Types a label's text when the object is enabled: the translation of the term of the
// localization component on the same object, typed into the label over four seconds (rich
// text honoured, linear). A tap on the skip button shows the whole text at once. Either way
// playAfterTextAnimation is raised once when the text is complete.
class PlayTextAnimation : public engine::Component {
  public:
    static constexpr float kTypingSeconds = 4.0f;

    engine::Button* skipTextButton = nullptr;
    engine::UiEvent<> playAfterTextAnimation;

    bool Typing() const { return typing_; }
    const std::string& EndText() const { return endText_; }
    // What the skip button calls.
    void Skip();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Finish();

    engine::Tween typing_tween_;
    std::string endText_;
    bool typing_ = false;
    int skipListener_ = 0;
    engine::Button* listenedButton_ = nullptr;
};

}  // namespace wagtide
