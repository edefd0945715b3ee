#pragma once

#include <memory>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Places the active children of its object every frame (before input and drawing). Children get
// top-left anchors; their pivots are kept. fitContent resizes the object to hold its children
// along the layout's growing direction (a scroll view's content).
class LayoutGroup : public Component {
  public:
    Padding padding;
    HorizontalAlign childAlignH = HorizontalAlign::Left;
    VerticalAlign childAlignV = VerticalAlign::Top;
    bool fitContent = false;

    virtual void Apply() = 0;
    // Every enabled layout group, deepest first, laid out.
    static void ApplyAll();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Active children in order (reused storage).
    const std::vector<SceneObject*>& LayoutChildren();
    // Puts a child's top-left corner at `topLeft` (parent top-left origin) with the given size.
    static void Place(SceneObject& child, Vec2 topLeft, Vec2 size);

  private:
    std::vector<SceneObject*> children_;
};

// Children one under another, top to bottom.
class VerticalLayout : public LayoutGroup {
  public:
    float spacing = 0;
    bool controlChildWidth = false;  // children take the inner width
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<VerticalLayout>(*this);
    }
    void Apply() override;
};

// Children side by side, left to right.
class HorizontalLayout : public LayoutGroup {
  public:
    float spacing = 0;
    bool controlChildHeight = false;  // children take the inner height
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayout>(*this);
    }
    void Apply() override;
};

// Children in cells of one size, row by row from the top left. columns 0 fits as many columns as
// the inner width holds.
class GridLayout : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<GridLayout>(*this);
    }
    void Apply() override;
    int ColumnCount() const;
};

}  // namespace engine
