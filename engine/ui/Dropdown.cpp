/*
 * Keeps a chosen index within the options, shows its text in the caption and builds a temporary
 * list of rows to pick from. A click on the dropdown toggles the list; a click on a row goes
 * through SetValue, which fires onValueChanged only if the index differs, and then Hide destroys
 * the list. Show builds the rows anew, so they reflect the options and value of that moment.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

int Dropdown::Clamp(int index) const {
    // Without this return the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    const int next = Clamp(index);
    if (next == value_) {
        RefreshShownValue();
        return;
    }
    value_ = next;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The options may have shrunk since the value was set: with value 4 and two options left it
    // becomes 1, without onValueChanged.
    value_ = Clamp(value_);
    if (captionText) captionText->SetText(options.empty() ? std::string() : options[value_]);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) list->Destroy();
    list_.Reset();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    // Row listeners hold a handle instead of this, so a click after the dropdown is gone gets null
    // and does nothing.
    Handle<Dropdown> self(this);
    SceneObject* list = Instantiate(
        [&](SceneObject* parent) {
            SceneObject* root = parent->CreateChild("Dropdown List");
            root->SetAnchors({0, 1}, {1, 1});
            // The list's y = 0 edge sits on the dropdown's y = 1 edge, so it opens outside the
            // dropdown, at the same width.
            root->SetPivot({0.5f, 0});
            root->SetSizeDelta({0, rowHeight * static_cast<float>(options.size())});
            root->SetAnchoredPosition({0, 0});
            auto* canvas = root->AddComponent<Canvas>();
            // Without this the nested canvas would count as part of the one above it and
            // listSortOrder would have no effect.
            canvas->overrideSorting = true;
            canvas->sortOrder = listSortOrder;
            auto* background = root->AddComponent<Image>();
            background->SetColor(Color::Hex(0xFFFFFF));
            background->panel.radius = 12;
            auto* layout = root->AddComponent<VerticalLayout>();
            layout->controlChildWidth = true;
            for (int i = 0; i < static_cast<int>(options.size()); ++i) {
                SceneObject* row = nullptr;
                if (rowBuilder) {
                    row = rowBuilder(root, options[i], i, i == value_);
                } else {
                    row = root->CreateChild("Option " + std::to_string(i));
                    auto* rowImage = row->AddComponent<Image>();
                    rowImage->SetColor(i == value_ ? Color::Hex(0xE8F0FF) : Color::Hex(0xFFFFFF));
                    SceneObject* text = row->CreateChild("Label");
                    text->StretchToParent(24, 0, 24, 0);
                    auto* label = text->AddComponent<Label>();
                    label->SetText(options[i]);
                    label->SetColor(Color::Hex(0x333333));
                    label->hAlign = HorizontalAlign::Left;
                    label->raycastTarget = false;
                }
                // An option whose builder returns null gets no click handling; the other rows keep
                // their own option index i.
                if (!row) continue;
                row->SetSizeDelta({row->SizeDelta().x, rowHeight});
                auto* button = row->GetComponent<Button>();
                if (!button) button = row->AddComponent<Button>();
                button->onClick.AddPersistentListener([self, i] {
                    if (Dropdown* d = self.Get()) {
                        d->SetValue(i);
                        d->Hide();
                    }
                });
            }
            return root;
        },
        &Object());
    list_ = list;
}

}  // namespace engine
