#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line or multi-line text entry. A tap focuses it; typed text (InputType::TextInput) goes
// to the focused field, Backspace deletes the last character, Enter (or a tap elsewhere) ends
// editing. The text label shows the text; the placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    Handle<Label> textLabel;
    Handle<Label> placeholder;
    int characterLimit = 0;  // in characters; 0: no limit
    bool multiLine = false;  // Enter adds a line break instead of ending editing
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    // Ends editing; raises onEndEdit when it was focused.
    void Unfocus();

    void OnPointerClick(PointerEventData& e) override;

    static InputField* Focused();
    // Typed text and keys for the focused field.
    static void RouteToFocused(const InputEvent& e);
    // A press anywhere but on the focused field ends its editing.
    static void PointerPressed(const class SceneObject* pressed);

  protected:
    void Start() override { Refresh(); }
    void OnDisable() override;

  private:
    void Type(std::string_view typed);
    void Backspace();
    void Refresh();

    std::string text_;
};

}  // namespace engine
