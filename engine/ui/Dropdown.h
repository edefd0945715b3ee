#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

// A choice among text options. A tap opens the list of options below it (drawn above the rest
// of the UI); tapping an option selects it and closes the list, tapping the drop-down again
// closes it. The caption label shows the selected option.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    // Builds one row of the open list under `parent` and returns the object that takes the tap
    // (it gets a Button if it has none). Unset: a plain row with a label.
    using RowBuilder = std::function<SceneObject*(SceneObject* parent, const std::string& text,
                                                  int index, bool selected)>;

    std::vector<std::string> options;
    Handle<Label> captionText;
    RowBuilder rowBuilder;
    float rowHeight = 100.0f;
    int listSortOrder = 30000;
    UiEvent<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Alive(); }
    SceneObject* List() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }

  private:
    int Clamp(int index) const;

    int value_ = 0;
    ObjectRef list_;
};

}  // namespace engine
