/*
 * Holds one focused field for the whole program and turns text and key events into edits of its
 * string. Edits from Type and Backspace build a new string and pass it to SetText, which stores
 * it, updates the label and placeholder, then raises onValueChanged. Focus moves through a single
 * shared slot, so giving it to one field first ends editing in the other.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

Handle<InputField>& FocusSlot() {
    static Handle<InputField> focused;
    return focused;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but adds
// one.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusSlot().Get();
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_.assign(text.data(), text.size());
    Refresh();
}

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    InputField* current = Focused();
    if (current == this) return;
    // The old field raises onEndEdit before this one takes the slot.
    if (current) current->Unfocus();
    FocusSlot() = this;
}

void InputField::Unfocus() {
    if (Focused() != this) return;
    // The slot is emptied before the event, so a listener already sees this field as unfocused and
    // a repeated Unfocus returns early.
    FocusSlot().Reset();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    Focus();
}

void InputField::OnDisable() {
    Unfocus();
}

// Collects the typed characters in a copy, so one call raises onValueChanged at most once, however
// many characters it adds.
void InputField::Type(std::string_view typed) {
    std::string next = text_;
    for (std::size_t i = 0; i < typed.size();) {
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. substr cuts a
        // sequence short at the end of the input.
        const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        const std::string_view ch = typed.substr(i, len);
        i += len;
        if (ch == "\n" && !multiLine) continue;
        // Stops growth only; text already over the limit is not trimmed.
        if (characterLimit > 0 && CodePoints(next) >= static_cast<std::size_t>(characterLimit))
            break;
        next.append(ch);
    }
    SetText(next);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes as a
    // whole.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    SetText(std::string_view(text_).substr(0, end));
}

void InputField::Refresh() {
    if (textLabel) textLabel->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::RouteToFocused(const InputEvent& e) {
    InputField* field = Focused();
    if (!field || !field->IsInteractable()) return;
    if (e.type == InputType::TextInput) {
        field->Type(e.text);
    } else if (e.type == InputType::Key) {
        if (e.key == Key::Backspace) {
            field->Backspace();
        } else if (e.key == Key::Enter) {
            if (field->multiLine) {
                field->Type("\n");
            } else {
                field->Unfocus();
            }
        } else if (e.key == Key::Escape) {
            field->Unfocus();
        }
    }
}

void InputField::PointerPressed(const SceneObject* pressed) {
    InputField* field = Focused();
    if (!field) return;
    // A press on nothing (null) also ends editing.
    if (pressed && pressed->IsChildOf(&field->Object())) return;
    field->Unfocus();
}

}  // namespace engine
