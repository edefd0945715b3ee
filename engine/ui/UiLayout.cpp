/*
 * Runs the layout passes in a fixed order: each root screen canvas first takes its scale from an
 * enabled scaler, then is fitted to the screen, and layout groups go last so that they work with
 * the final canvas sizes.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void UpdateUiLayout(Vec2 screenSize) {
    static std::vector<Canvas*> screen;
    static std::vector<Canvas*> world;
    Canvas::CollectDrawn(screen, world);
    for (Canvas* canvas : screen) {
        if (!canvas->IsRootCanvas()) continue;
        if (auto* scaler = canvas->Object().GetComponent<CanvasScaler>()) {
            if (scaler->IsActiveAndEnabled()) scaler->Apply(screenSize);
        }
        canvas->FitToScreen(screenSize);
    }
    LayoutGroup::ApplyAll();
}

}  // namespace engine
