#include "game/ui/UiBackdrop.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

namespace {

// The scenery pictures' own proportions: 1400 wide for the game's 1920 height.
constexpr float kSceneryWidth = 1400;
constexpr float kReferenceWidth = 1080;
// How far each picture reaches under the column's edge, where it melts into the cream.
constexpr float kSceneryOverlap = 60;

engine::SceneObject* MakeSide(engine::SceneObject* background, const char* name,
                              const char* picture, float side) {
    engine::Image* image =
        MakePicture(background, name, picture, {0.5f, 0.5f}, {0, 0}, {kSceneryWidth, 10});
    image->raycastTarget = false;
    engine::SceneObject* object = &image->Object();
    // The full height of the window, standing against the column's edge.
    object->SetAnchors({0.5f, 0}, {0.5f, 1});
    object->SetPivot({side < 0 ? 1.0f : 0.0f, 0.5f});
    object->SetSizeDelta({kSceneryWidth, 0});
    object->SetAnchoredPosition({side * (kReferenceWidth / 2 - kSceneryOverlap), 0});
    object->SetActive(false);
    return object;
}

}  // namespace

engine::SceneObject* MakeScreenBackdrop(engine::SceneObject* canvas) {
    engine::SceneObject* background = MakeFill(canvas, "Background");
    MakeFillPanel(background, "Cream", PanelLook::Flat(Palette::kBackground, 0))->raycastTarget =
        false;
    struct Blob {
        engine::Vec2 anchor, offset;
        float size;
        engine::Color colour;
    };
    const Blob blobs[] = {{{0, 0}, {-240, -180}, 760, Palette::kBackgroundBlobA},
                          {{1, 0.3f}, {280, 0}, 640, Palette::kBackgroundBlobB},
                          {{0, 0.75f}, {-300, 0}, 620, Palette::kBackgroundBlobC},
                          {{1, 1}, {260, 280}, 560, Palette::kBackgroundBlobA}};
    int index = 0;
    for (const Blob& blob : blobs) {
        MakePanel(background, "Blob" + std::to_string(index++), blob.anchor, blob.offset,
                  {blob.size, blob.size}, PanelLook::Pill(blob.colour))
            ->raycastTarget = false;
    }
    auto* scenery = background->AddComponent<SideScenery>();
    scenery->columnWidth = kReferenceWidth;
    scenery->left = MakeSide(background, "SideSceneryLeft", "side_scenery_left", -1);
    scenery->right = MakeSide(background, "SideSceneryRight", "side_scenery_right", 1);
    return background;
}

void SideScenery::Update(float) {
    // Shown once the sides are wider than the part of the pictures the column's edge covers.
    const bool wide = Object().Size().x > columnWidth + 2 * kSceneryOverlap;
    if (wide == shown_) return;
    shown_ = wide;
    if (left != nullptr) left->SetActive(wide);
    if (right != nullptr) right->SetActive(wide);
}

}  // namespace wagtide
