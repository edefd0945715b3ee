/*
 * Layers a plain cream fill and four round blobs under one parent that fills the canvas. The blobs
 * have fixed sizes but are anchored to fractions of that parent, so a change of window shape moves
 * them apart without stretching them.
 */
#include "game/ui/UiBackdrop.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"

namespace wagtide {

engine::SceneObject* MakeScreenBackdrop(engine::SceneObject* canvas) {
    engine::SceneObject* background = MakeFill(canvas, "Background");
    // Neither the fill nor the blobs are raycast targets, so the background takes no taps.
    MakeFillPanel(background, "Cream", PanelLook::Flat(Palette::kBackground, 0))->raycastTarget =
        false;
    struct Blob {
        engine::Vec2 anchor, offset;
        float size;
        engine::Color colour;
    };
    // Each offset pushes its blob outwards from the anchor, so part of it can run past the
    // window's edge.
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
    return background;
}

}  // namespace wagtide
