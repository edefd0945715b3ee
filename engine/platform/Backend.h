#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/device/Device.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

// What the frame loop needs from a platform: input, a screen to present to, text measuring,
// audio and the device. The SDL backend serves desktop, Android and iOS; the headless backend
// serves tests and scripted runs.
class Backend {
  public:
    virtual ~Backend() = default;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Drawable size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    virtual void Present(const DrawList& frame) = 0;
    virtual TextMeasurer& Text() = 0;
    virtual Audio& Sound() = 0;
    virtual Device& Platform() = 0;
    // Writes the last presented frame as PNG; false when this backend cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    // Loads a manifest picture's source ahead of its first drawing, so a screen that opens later
    // shows without a pause. Nothing where pictures are not drawn.
    virtual void PreparePicture(std::string_view /*name*/) {}
};

}  // namespace engine
