#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// The roles of the object are tested first to spare the component loop where there is no group.
// Groups multiply: 0.5 from above and 0.5 here give 0.25, while ignoreParentGroups starts over at
// 0.5.
float GroupAlpha(const SceneObject& object, float alpha) {
    if (!(object.Roles() & kRoleInputGroup)) return alpha;
    for (const auto& c : object.Components()) {
        if (!(c->Roles() & kRoleInputGroup) || !c->IsActiveAndEnabled()) continue;
        const auto* g = static_cast<const InputGroup*>(c.get());
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    }
    return alpha;
}

// Rectangles that do not meet get size zero, not a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The rectangle is the unrotated one around the transformed centre, since draw commands carry the
// rotation separately. Lengths such as font size and radius follow the vertical scale alone: a 100
// by 40 rect scaled by 2 and 3 becomes 200 by 120 with scale 3.
ScreenPlacement PlacementOf(const WorldFrame& frame) {
    const Rect local = frame.LocalRect();
    const Vec2 center = frame.matrix.Apply(local.Center());
    const Vec2 axis = frame.matrix.AxisScale();
    const float w = local.w * axis.x, h = local.h * axis.y;
    return {
        {center.x - w * 0.5f, center.y - h * 0.5f, w, h}, frame.matrix.RotationDegrees(), axis.y};
}

// Testing the top clip is enough, because PushMask has already cut it to the ones below.
// Rectangles that merely touch its edge count as outside.
bool SceneRenderer::Visible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.x < c.x + c.w && r.x + r.w > c.x && r.y < c.y + c.h && r.y + r.h > c.y;
}

// After true the caller must call PopMask once the children are drawn, or the clip would stay on
// for everything after them.
bool SceneRenderer::PushMask(const SceneObject& object, const WorldFrame& frame) {
    if (!FindEnabledWithRole<Component>(object, kRoleMask)) return false;
    Rect clip = PlacementOf(frame).rect;
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    clips_.push_back(clip);
    out_->commands.emplace_back(PushClip{clip});
    return true;
}

void SceneRenderer::PopMask() {
    clips_.pop_back();
    out_->commands.emplace_back(PopClip{});
}

void SceneRenderer::DrawGraphics(const SceneObject& object, const WorldFrame& frame, float alpha) {
    if (!(object.Roles() & kRoleGraphic)) return;
    const ScreenPlacement place = PlacementOf(frame);
    if (!Visible(place.rect)) return;
    for (const auto& c : object.Components()) {
        const unsigned roles = c->Roles();
        if (!(roles & kRoleGraphic) || !c->IsActiveAndEnabled()) continue;
        if (roles & kRoleImage) {
            const auto* image = static_cast<const Image*>(c.get());
            const Color color = image->GetColor();
            const float a = color.a * alpha;
            if (a <= 0.0f) continue;
            const bool filled = image->fillMethod != FillMethod::None;
            if (image->Picture().empty() || image->drawPanel) {
                bool clipped = false;
                if (filled && image->Picture().empty()) {
                    // A filled panel shows the filled part by clipping.
                    Rect part = place.rect;
                    const float f = image->FillAmount();
                    if (f <= 0.0f) continue;
                    if (image->fillMethod == FillMethod::Horizontal) {
                        part.w *= f;
                    } else if (image->fillMethod == FillMethod::Vertical) {
                        part.y += part.h * (1.0f - f);
                        part.h *= f;
                    }
                    if (f < 1.0f && image->fillMethod != FillMethod::Radial360) {
                        out_->commands.emplace_back(PushClip{part});
                        clipped = true;
                    }
                }
                const PanelStyle& p = image->panel;
                DrawPanel panel;
                panel.rect = place.rect;
                panel.radius = p.radius * place.scale;
                panel.color = color.WithAlpha(a);
                panel.shadowBlur = p.shadowBlur * place.scale;
                panel.shadowOffset = p.shadowOffset * place.scale;
                panel.shadowColor = p.shadowColor.WithAlpha(p.shadowColor.a * alpha);
                panel.outlineWidth = p.outlineWidth * place.scale;
                panel.outlineColor = p.outlineColor.WithAlpha(p.outlineColor.a * alpha);
                panel.rotationDegrees = place.rotationDegrees;
                out_->commands.emplace_back(panel);
                if (clipped) out_->commands.emplace_back(PopClip{});
            }
            if (!image->Picture().empty()) {
                DrawPicture picture;
                picture.picture = image->Picture();
                picture.rect = place.rect;
                picture.tint = image->drawPanel ? Color{1, 1, 1, alpha} : color.WithAlpha(a);
                picture.fill = image->fillMethod;
                picture.fillAmount = image->FillAmount();
                picture.fillClockwise = image->fillClockwise;
                picture.rotationDegrees = place.rotationDegrees;
                picture.preserveAspect = image->preserveAspect;
                out_->commands.emplace_back(picture);
            }
        } else if (roles & kRoleLabel) {
            const auto* label = static_cast<const Label*>(c.get());
            const float a = label->Alpha() * alpha;
            const auto& runs = label->Runs();
            if (a <= 0.0f || runs.empty()) continue;
            DrawText text;
            text.runs = runs.data();
            text.runCount = static_cast<std::uint32_t>(runs.size());
            text.rect = place.rect;
            text.fontSize = label->FontSize() * place.scale;
            text.hAlign = label->hAlign;
            text.vAlign = label->vAlign;
            text.wrap = label->wrap;
            text.alpha = a;
            text.rotationDegrees = place.rotationDegrees;
            text.cacheKey = object.Id();
            text.revision = label->Revision();
            text.outlineWidth = label->outlineWidth * place.scale;
            text.outlineColor = label->outlineColor;
            out_->commands.emplace_back(text);
        }
    }
}

// Takes no group alpha, so input groups do not fade sprites.
void SceneRenderer::DrawSprites(const SceneObject& object, const WorldFrame& frame) {
    if (!(object.Roles() & kRoleSprite)) return;
    const ScreenPlacement place = PlacementOf(frame);
    if (!Visible(place.rect)) return;
    for (const auto& c : object.Components()) {
        if (!(c->Roles() & kRoleSprite) || !c->IsActiveAndEnabled()) continue;
        const auto* sprite = static_cast<const SpriteRenderer*>(c.get());
        if (sprite->Picture().empty() || sprite->color.a <= 0.0f) continue;
        DrawPicture picture;
        picture.picture = sprite->Picture();
        picture.rect = place.rect;
        picture.tint = sprite->color;
        picture.rotationDegrees = place.rotationDegrees;
        picture.preserveAspect = sprite->preserveAspect;
        out_->commands.emplace_back(picture);
    }
}

void SceneRenderer::WalkWorld(SceneObject& object, const WorldFrame& frame, float alpha,
                              bool inCanvas, bool isWorldCanvasRoot) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = FindEnabledWithRole<Canvas>(object, kRoleCanvas)) {
        // Separately drawn canvases come in their sort order: the screen ones above the world,
        // the world ones after the world's sprites.
        if (canvas->IsDrawnSeparately() && !(isWorldCanvasRoot && &canvas->Object() == &object))
            return;
        inCanvas = true;
    }
    isWorldCanvasRoot = false;
    alpha = GroupAlpha(object, alpha);
    DrawSprites(object, frame);
    if (inCanvas) DrawGraphics(object, frame, alpha);
    const bool masked = inCanvas && PushMask(object, frame);
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        if (child.ActiveInHierarchy()) WalkWorld(child, frame.Child(child), alpha, inCanvas);
    }
    if (masked) PopMask();
}

void SceneRenderer::WalkCanvas(SceneObject& object, const WorldFrame& frame, float alpha,
                               bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    if (!isRoot) {
        if (auto* canvas = FindEnabledWithRole<Canvas>(object, kRoleCanvas)) {
            if (canvas->IsDrawnSeparately()) return;  // drawn in its own sort order
        }
    }
    alpha = GroupAlpha(object, alpha);
    if (alpha <= 0.0f) return;
    DrawGraphics(object, frame, alpha);
    const bool masked = PushMask(object, frame);
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        // A hidden child is passed over before its placement is worked out.
        if (child.ActiveInHierarchy()) WalkCanvas(child, frame.Child(child), alpha, false);
    }
    if (masked) PopMask();
}

void SceneRenderer::Render(DrawList& out, Vec2 screenSize) {
    out_ = &out;
    out.Reset();
    clips_.clear();
    // Without a main camera the world and its canvases are left out and the clear colour stays as
    // it was, but the screen canvases are still drawn.
    Camera* camera = Camera::Main();
    if (camera) {
        out.clearColor = camera->background;
        const Affine2 view = camera->WorldToScreenMatrix(screenSize);
        for (const auto& scene : Scenes().LoadedScenes()) {
            const auto& roots = scene->Roots();
            for (std::size_t i = 0; i < roots.size(); ++i) {
                SceneObject& root = *roots[i];
                WalkWorld(root, WorldFrame::RootParent(view).Child(root), 1.0f, false);
            }
        }
    }
    Canvas::CollectDrawn(screen_, world_);
    if (camera) {
        const Affine2 view = camera->WorldToScreenMatrix(screenSize);
        for (Canvas* canvas : world_) {
            SceneObject& root = canvas->Object();
            // The walk starts partway down the hierarchy, so the alpha of the groups above is
            // fetched here. It is asked of the parent because the walk applies the root's own
            // group itself.
            const float alpha = root.Parent() ? InputGroup::AlphaOf(*root.Parent()) : 1.0f;
            WalkWorld(root, WorldFrame::Of(root, view), alpha, true, true);
        }
    }
    for (Canvas* canvas : screen_) {
        SceneObject& root = canvas->Object();
        const float alpha = root.Parent() ? InputGroup::AlphaOf(*root.Parent()) : 1.0f;
        // No view matrix goes in, so screen canvases do not move with the camera.
        WalkCanvas(root, WorldFrame::Of(root), alpha, true);
    }
    out_ = nullptr;
}

}  // namespace engine
