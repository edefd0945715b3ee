#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <vector>

#include "engine/headless/FixedAdvanceTextMeasurer.h"
#include "engine/headless/RecordedFrame.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/headless/RecordingDevice.h"
#include "engine/platform/Backend.h"

namespace engine {

// A backend with no window: input comes from Queue, the presented frame is kept as a copy, text
// is measured with fixed advances, audio and device calls are recorded.
class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(Vec2 screenSize = {1080.0f, 1920.0f}) : screen_(screenSize) {}

    void PollEvents(std::vector<InputEvent>& out) override;
    Vec2 ScreenSize() const override { return screen_; }
    // Recorded: the pictures asked to be prepared, in order.
    void PreparePicture(std::string_view name) override { preparedPictures_.emplace_back(name); }
    const std::vector<std::string>& PreparedPictures() const { return preparedPictures_; }
    void Present(const DrawList& frame) override;
    TextMeasurer& Text() override { return measurer_ != nullptr ? *measurer_ : text_; }
    // Measures with another measurer (the real fonts, for layout checks); null: fixed advance.
    void UseTextMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }
    Audio& Sound() override { return audio_; }
    Device& Platform() override { return device_; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    // Delivered at the next PollEvents, in order.
    void Queue(InputEvent e) { queued_.push_back(std::move(e)); }
    void SetScreenSize(Vec2 size) { screen_ = size; }
    // Copying each presented frame can be turned off (benchmarks).
    void SetRecordFrames(bool on) { recordFrames_ = on; }
    const RecordedFrame& LastFrame() const { return lastFrame_; }
    int PresentCount() const { return presents_; }

    FixedAdvanceTextMeasurer& Measurer() { return text_; }
    RecordingAudio& RecordedAudio() { return audio_; }
    RecordingDevice& RecordedDevice() { return device_; }

  private:
    Vec2 screen_;
    std::vector<InputEvent> queued_;
    FixedAdvanceTextMeasurer text_;
    TextMeasurer* measurer_ = nullptr;
    RecordingAudio audio_;
    RecordingDevice device_;
    RecordedFrame lastFrame_;
    bool recordFrames_ = true;
    int presents_ = 0;
    std::vector<std::string> preparedPictures_;
};

}  // namespace engine
