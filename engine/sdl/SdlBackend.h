#pragma once

#include <cstdint>
#include <memory>

#include <SDL2/SDL.h>

#include "engine/platform/Backend.h"
#include "engine/render/PictureManifest.h"
#include "engine/sdl/SdlSettings.h"

namespace engine {

class FontLibrary;
class SdlTextMeasurer;
class SdlAudio;
class SdlDevice;
class SdlInput;
class ShapeTextures;
class PictureTextures;
class TextTextures;
class TextureAtlas;
class SdlPainter;

// The platform on SDL2 for desktop, Android and iOS: one window, the renderer, fonts, pictures,
// sound and input. Frames are drawn into an off-screen canvas the size of the drawable and then
// shown, so the last presented frame can always be written to PNG; with framesToPng off they are
// drawn straight to the window.
class SdlBackend final : public Backend {
  public:
    // Opens the window; null (with a log line) when there is no display or SDL cannot start.
    static std::unique_ptr<SdlBackend> Create(const SdlSettings& settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents(std::vector<InputEvent>& out) override;
    Vec2 ScreenSize() const override;
    void Present(const DrawList& frame) override;
    TextMeasurer& Text() override;
    Audio& Sound() override;
    Device& Platform() override;
    bool SaveScreenshot(const std::filesystem::path& path) override;

    // Typed text on or off, with the on-screen keyboard where the platform has one. PollEvents
    // turns it on while an input field has the focus and off when none has.
    void SetTextInputActive(bool active);
    const PictureManifest& Pictures() const { return *manifest_; }
    void PreparePicture(std::string_view name) override;
    std::uint64_t FramesPresented() const { return frames_; }
    // Texture counts of the caches, for benchmarks and tests.
    std::size_t CachedTextures() const;
    std::size_t AtlasPages() const;
    std::uint64_t TextRenders() const;
    // Geometry calls (SDL_RenderGeometry) of the last frame presented, and the most of any frame.
    std::uint32_t GeometryCallsLastFrame() const;
    std::uint32_t MostGeometryCalls() const { return mostGeometryCalls_; }

  private:
    SdlBackend(const SdlSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    bool EnsureCanvas();
    void ResetDeviceTextures();
    void SaveKeyScreenshot();

    SdlSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0;
    int canvasH_ = 0;
    std::shared_ptr<const PictureManifest> manifest_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlInput> input_;
    // Before the caches whose pieces it holds, so it outlives them.
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<ShapeTextures> shapes_;
    std::unique_ptr<PictureTextures> pictures_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<SdlPainter> painter_;
    std::uint64_t frames_ = 0;
    std::uint32_t mostGeometryCalls_ = 0;
    int keyScreenshots_ = 0;
    bool canvasHoldsLastFrame_ = false;
    // Where the screenshot key's picture goes, with the next frame drawn into the canvas.
    std::filesystem::path keyScreenshotPending_;
    bool textInputActive_ = false;
};

}  // namespace engine
