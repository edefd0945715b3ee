/*
 * Keeps a registry of enabled layout groups and lays them out in one pass, deepest first. Each
 * layout gathers its active children, adds up the space they need, optionally resizes its own
 * object to fit, then places the children through the shared Place helper. Sizes therefore flow
 * upward from children to parents within a single ApplyAll.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

// With negative free space Center and Right give a negative offset, so callers that must not start
// before the padding clamp the result at 0.
float AlignOffset(float free, HorizontalAlign a) {
    return a == HorizontalAlign::Left ? 0 : a == HorizontalAlign::Center ? free * 0.5f : free;
}
float AlignOffset(float free, VerticalAlign a) {
    return a == VerticalAlign::Top ? 0 : a == VerticalAlign::Middle ? free * 0.5f : free;
}

}  // namespace

void LayoutGroup::OnEnable() {
    Registry().push_back(this);
}
void LayoutGroup::OnDisable() {
    std::erase(Registry(), this);
}

void LayoutGroup::ApplyAll() {
    // Deepest first, so a fitted child has its size before its parent places it; equal depths
    // in the order they were enabled. std::sort: no temporary buffer.
    struct Entry {
        int depth;
        // Position in the registry; it breaks ties because std::sort does not keep the order of
        // equal elements.
        std::size_t order;
        LayoutGroup* group;
    };
    // Static only to reuse its storage; the entries are rebuilt on each call.
    static std::vector<Entry> order;
    order.clear();
    const auto& groups = Registry();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        order.push_back({Depth(groups[i]->Object()), i, groups[i]});
    }
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Entry& e : order) {
        if (e.group->IsActiveAndEnabled()) e.group->Apply();
    }
}

// Skipped children take neither room nor spacing. The returned vector is refilled by the next call
// on the same group.
const std::vector<SceneObject*>& LayoutGroup::LayoutChildren() {
    children_.clear();
    for (const auto& child : Object().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) children_.push_back(child.get());
    }
    return children_;
}

void LayoutGroup::Place(SceneObject& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchor({0, 0});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.Pivot();
    // The anchored position locates the pivot, not the corner: left 10, width 100 and pivot 0.5
    // give x = 60.
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, topLeft.y + size.y * pivot.y});
}

void VerticalLayout::Apply() {
    const auto& kids = LayoutChildren();
    const Vec2 size = Object().Size();
    const float innerW = size.x - padding.left - padding.right;
    float total = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Spacing goes between children only: three heights of 50 with spacing 10 total 170.
        total += kids[i]->Size().y + (i > 0 ? spacing : 0);
    }
    if (fitContent) Object().SetHeight(total + padding.top + padding.bottom);
    // Read again after the fit, so the alignment below works with the new height.
    const float innerH = Object().Size().y - padding.top - padding.bottom;
    // Clamped at 0 so that children taller than the box start at the top padding and spill over
    // the bottom only.
    float y = padding.top + std::max(0.0f, AlignOffset(innerH - total, childAlignV));
    for (SceneObject* child : kids) {
        Vec2 s = child->Size();
        if (controlChildWidth) s.x = innerW;
        // Not clamped across the layout: a centred child 140 wide in an inner width of 100 starts
        // 20 left of the padding edge.
        const float x = padding.left + AlignOffset(innerW - s.x, childAlignH);
        Place(*child, {x, y}, s);
        y += s.y + spacing;
    }
}

// Mirrors VerticalLayout with the axes swapped: the width grows to fit, the start is clamped in x,
// and the cross alignment in y is not.
void HorizontalLayout::Apply() {
    const auto& kids = LayoutChildren();
    const Vec2 size = Object().Size();
    const float innerH = size.y - padding.top - padding.bottom;
    float total = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        total += kids[i]->Size().x + (i > 0 ? spacing : 0);
    }
    if (fitContent) Object().SetWidth(total + padding.left + padding.right);
    const float innerW = Object().Size().x - padding.left - padding.right;
    float x = padding.left + std::max(0.0f, AlignOffset(innerW - total, childAlignH));
    for (SceneObject* child : kids) {
        Vec2 s = child->Size();
        if (controlChildHeight) s.y = innerH;
        const float y = padding.top + AlignOffset(innerH - s.y, childAlignV);
        Place(*child, {x, y}, s);
        x += s.x + spacing;
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const float innerW = Object().Size().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // n columns need n cells but only n - 1 gaps, so one gap is added before dividing: width 320,
    // cell 100 and gap 10 give 330 / 110 = 3. The minimum of 1 keeps Apply from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / step)));
}

void GridLayout::Apply() {
    const auto& kids = LayoutChildren();
    const int cols = ColumnCount();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = kids.empty() ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
    // Counts all columns even when there are fewer children, so a short row is aligned as if it
    // were full.
    const float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    // Without the check, zero rows would give a height of minus one gap.
    const float usedH = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    if (fitContent) Object().SetHeight(usedH + padding.top + padding.bottom);
    const Vec2 size = Object().Size();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const float x0 = padding.left + AlignOffset(innerW - usedW, childAlignH);
    const float y0 = padding.top + std::max(0.0f, AlignOffset(innerH - usedH, childAlignV));
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Row-major order: child 5 in 3 columns lands in column 2, row 1.
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        Place(*kids[i], {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace engine
