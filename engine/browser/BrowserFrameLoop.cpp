#include "engine/browser/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>

#include <SDL2/SDL.h>

#include "engine/scene/SceneManager.h"

// The page's side (BrowserLibrary.js).
extern "C" {
void wagtide_view_size(double* width, double* height);
void wagtide_listen_page();
void wagtide_frame_figures(double spentMs, int scene, int lastScene);
void wagtide_frames_ended();
void wagtide_script_ended(int ok);
}

namespace engine {
namespace {

bool (*g_frame)(double) = nullptr;
double g_last = 0.0;
int g_scene = -2;

void PushAppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void OneFrame() {
    const double now = emscripten_get_now();
    const double seconds = g_last > 0.0 ? (now - g_last) / 1000.0 : 0.0;
    g_last = now;
    // A long gap (a stalled tab) advances the game by at most a quarter second.
    const bool more = g_frame && g_frame(seconds > 0.25 ? 0.25 : seconds);
    const int scene = Scenes().ActiveSceneIndex();
    wagtide_frame_figures(emscripten_get_now() - now, scene, g_scene);
    g_scene = scene;
    if (!more) {
        g_frame = nullptr;
        emscripten_cancel_main_loop();
        wagtide_frames_ended();
    }
}

}  // namespace
}  // namespace engine

extern "C" {

// The page went hidden or away: the app pauses now (the save written, the statistics sent).
EMSCRIPTEN_KEEPALIVE void wagtide_page_hidden() {
    if (!engine::g_frame) return;
    engine::PushAppEvent(SDL_APP_WILLENTERBACKGROUND);
    engine::OneFrame();
}

EMSCRIPTEN_KEEPALIVE void wagtide_page_shown() {
    if (!engine::g_frame) return;
    engine::g_last = 0.0;
    engine::PushAppEvent(SDL_APP_DIDENTERFOREGROUND);
}

}  // extern "C"

namespace engine {

Vec2 BrowserViewSize() {
    double w = 0, h = 0;
    wagtide_view_size(&w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void RunBrowserFrames(bool (*frame)(double seconds)) {
    g_frame = frame;
    wagtide_listen_page();
    emscripten_set_main_loop(&OneFrame, 0, false);
}

void ReportScriptEnd(bool ok) {
    wagtide_script_ended(ok ? 1 : 0);
}

}  // namespace engine
