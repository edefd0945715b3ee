// Calls a test or tool on the page can make into the running game (see index.html's "wagtide").
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

extern "C" {

// Where an active object of that name is drawn, in the page's CSS pixels (xy[0], xy[1]); 0 when
// no such object is shown.
EMSCRIPTEN_KEEPALIVE int wagtide_locate(const char* name, double* xy) {
    engine::SceneObject* object = engine::Scenes().FindByName(name);
    if (!object || !object->ActiveInHierarchy()) return 0;
    engine::Vec2 at = object->WorldCenter();
    const engine::Canvas* canvas = engine::Canvas::Of(*object);
    if (canvas && canvas->renderMode == engine::CanvasRenderMode::WorldSpace) {
        if (const engine::Camera* camera = engine::Camera::Main()) at = camera->WorldToScreen(at);
    }
    const double ratio = emscripten_get_device_pixel_ratio();
    xy[0] = at.x / ratio;
    xy[1] = at.y / ratio;
    return 1;
}

}  // extern "C"
