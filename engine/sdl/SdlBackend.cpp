#include "engine/sdl/SdlBackend.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PictureTextures.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/ShapeTextures.h"
#include "engine/sdl/TextTextures.h"
#include "engine/sdl/TextureAtlas.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Rendered text and picture sizes nobody drew for this many frames are released.
constexpr std::uint64_t kUnusedFrames = 600;
// Sweeping at intervals lets an unused entry outlive the 600-frame limit by up to about 120
// frames.
constexpr std::uint64_t kSweepEvery = 120;

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlSettings& settings) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Only going to the background pauses the game, not every change of focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(settings.width, 64), std::max(settings.height, 64), flags);
    if (!window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("cannot create the renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("drawing with SDL's ") + info.name + " renderer on the " +
                  SDL_GetCurrentVideoDriver() + " video driver");
    return std::unique_ptr<SdlBackend>(new SdlBackend(settings, window, renderer));
}

SdlBackend::SdlBackend(const SdlSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : settings_(settings),
      window_(window),
      renderer_(renderer),
      manifest_(settings.pictures ? settings.pictures
                                  : std::make_shared<const PictureManifest>(
                                        PictureManifest::LoadFromAssets(settings.assetsDir))),
      fonts_(std::make_unique<FontLibrary>(settings.assetsDir)),
      measurer_(std::make_unique<SdlTextMeasurer>(*fonts_)),
      audio_(std::make_unique<SdlAudio>(settings.assetsDir / "sounds")),
      device_(std::make_unique<SdlDevice>()),
      input_(std::make_unique<SdlInput>(window)),
      atlas_(std::make_unique<TextureAtlas>(renderer)),
      shapes_(std::make_unique<ShapeTextures>(*atlas_)),
      pictures_(std::make_unique<PictureTextures>(*atlas_, *fonts_)),
      texts_(std::make_unique<TextTextures>(*atlas_, *fonts_)),
      painter_(std::make_unique<SdlPainter>(renderer, *atlas_, *shapes_, *pictures_, *texts_,
                                            *manifest_)) {
    // Desktop SDL delivers typed text from the start; here it follows the focused input field.
    SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
    // For the first-frame benchmark: how many geometry calls the frames took.
    if (const char* launch = std::getenv("WAGTIDE_LAUNCH_NS"); launch && *launch && frames_ > 0)
        std::fprintf(stderr, "draw calls: %u in the last frame, at most %u in a frame\n",
                     painter_->GeometryCallsLastFrame(), mostGeometryCalls_);
    painter_.reset();
    texts_.reset();
    pictures_.reset();
    shapes_.reset();
    atlas_.reset();
    audio_.reset();
    device_.reset();
    measurer_.reset();
    fonts_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    // Typed text (and the on-screen keyboard) while an input field has the focus.
    const bool typing = InputField::Focused() != nullptr;
    if (typing != textInputActive_) SetTextInputActive(typing);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The textures' contents are lost with the device. The event is handled here and never
        // reaches input_.
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            ResetDeviceTextures();
            continue;
        }
        // Comparing sizes shows whether this event added anything; otherwise back() could be an
        // older event, or out could be empty. The screenshot key also stays in out for the caller.
        const std::size_t before = out.size();
        input_->Translate(event, out);
        if (out.size() > before && out.back().type == InputType::Key &&
            out.back().key == Key::Screenshot)
            SaveKeyScreenshot();
    }
}

void SdlBackend::SaveKeyScreenshot() {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::string name =
        "wagtide-" + std::string(stamp) + "-" + std::to_string(++keyScreenshots_) + ".png";
    const fs::path path =
        settings_.screenshotDir.empty() ? fs::path(name) : settings_.screenshotDir / name;
    if (canvasHoldsLastFrame_)
        SaveScreenshot(path);
    else
        keyScreenshotPending_ = path;
}

Vec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Makes the canvas match the drawable, replacing it after a resize. On false, for an empty
// drawable or a failed creation, Present() draws straight into the window.
bool SdlBackend::EnsureCanvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return false;
    if (canvas_ && w == canvasW_ && h == canvasH_) return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    // On failure this leaves canvas_ null, so the next frame tries again.
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!canvas_) {
        Log::Error(std::string("cannot create the frame canvas: ") + SDL_GetError());
        return false;
    }
    // Without blending, the copy replaces the window's pixels whatever alpha the canvas holds.
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    canvasW_ = w;
    canvasH_ = h;
    return true;
}

void SdlBackend::ResetDeviceTextures() {
    Log::Info("the graphics device was reset: text and pictures are drawn anew");
    texts_->Clear();
    pictures_->Clear();
    shapes_->Clear();
    atlas_->Reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    canvasHoldsLastFrame_ = false;
}

namespace {

// For the first-frame benchmark (scripts/bench-first-frame): with WAGTIDE_LAUNCH_NS set to the
// launch moment in Unix nanoseconds, the first frame says how long after launch it was shown, the
// peak memory so far and the processor time spent (steadier than the wall time on a busy machine).
void ReportFirstFrame() {
    const char* launch = std::getenv("WAGTIDE_LAUNCH_NS");
    if (launch == nullptr || *launch == '\0') return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const double ms = static_cast<double>(now - std::strtoll(launch, nullptr, 10)) / 1e6;
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto cpuMs = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::fprintf(stderr, "first frame: %.1f ms after launch, peak memory %.1f MB, cpu %.1f ms\n",
                 ms, static_cast<double>(usage.ru_maxrss) / 1024.0,
                 cpuMs(usage.ru_utime) + cpuMs(usage.ru_stime));
}

}  // namespace

void SdlBackend::Present(const DrawList& frame) {
    const bool canvas = (settings_.framesToPng || !keyScreenshotPending_.empty()) && EnsureCanvas();
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    if (canvas) SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, byte(frame.clearColor.r), byte(frame.clearColor.g),
                           byte(frame.clearColor.b), 255);
    SDL_RenderClear(renderer_);
    atlas_->BeginFrame();
    painter_->Draw(frame, frames_);
    mostGeometryCalls_ = std::max(mostGeometryCalls_, painter_->GeometryCallsLastFrame());
    if (canvas) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    canvasHoldsLastFrame_ = canvas;
    ++frames_;
    if (frames_ == 1) ReportFirstFrame();
    if (canvas && !keyScreenshotPending_.empty()) {
        SaveScreenshot(keyScreenshotPending_);
        keyScreenshotPending_.clear();
    }
    if (frames_ % kSweepEvery == 0) {
        texts_->ReleaseUnused(frames_, kUnusedFrames);
        pictures_->ReleaseUnused(frames_, kUnusedFrames);
        atlas_->Trim();
    }
}

bool SdlBackend::SaveScreenshot(const fs::path& path) {
    if (frames_ == 0 || !canvas_ || !canvasHoldsLastFrame_) {
        Log::Error("no frame to write to " + path.string() +
                   (frames_ > 0 && !settings_.framesToPng ? " (frames are not kept for PNG)" : ""));
        return false;
    }
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvasW_, canvasH_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("cannot take a screenshot: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderTarget(renderer_, canvas_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    if (path.has_parent_path() && !Files::EnsureDirectory(path.parent_path())) return false;
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("cannot write screenshot " + path.string() + ": " + IMG_GetError());
        return false;
    }
    Log::Info("screenshot saved to " + path.string());
    return true;
}

TextMeasurer& SdlBackend::Text() {
    return *measurer_;
}
Audio& SdlBackend::Sound() {
    return *audio_;
}
Device& SdlBackend::Platform() {
    return *device_;
}

// Stores the state so that PollEvents() calls this only on a change. A direct call lasts until the
// next PollEvents() finds that the focus disagrees.
void SdlBackend::SetTextInputActive(bool active) {
    textInputActive_ = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Counts the three caches; the canvas is not included.
std::size_t SdlBackend::CachedTextures() const {
    return texts_->Count() + pictures_->TextureCount() + shapes_->Count();
}

std::size_t SdlBackend::AtlasPages() const {
    return atlas_->PageCount();
}

std::uint64_t SdlBackend::TextRenders() const {
    return texts_->RenderCount();
}

std::uint32_t SdlBackend::GeometryCallsLastFrame() const {
    return painter_->GeometryCallsLastFrame();
}

void SdlBackend::PreparePicture(std::string_view name) {
    if (const PictureEntry* entry = manifest_->Find(name)) pictures_->SourceSize(*entry);
}

}  // namespace engine
