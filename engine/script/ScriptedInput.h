#pragma once

#include <deque>

#include "engine/platform/Backend.h"

namespace engine {

// A backend that forwards to another one and adds input events queued by a script, so scripted
// taps and drags take the same path through the event system as a real finger. Works over the
// headless and the SDL backend alike.
class ScriptedInput final : public Backend {
  public:
    explicit ScriptedInput(Backend& inner) : inner_(inner) {}

    void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
    bool HasQueued() const { return !queued_.empty(); }
    Backend& Inner() { return inner_; }

    void PollEvents(std::vector<InputEvent>& out) override {
        inner_.PollEvents(out);
        while (!queued_.empty()) {
            out.push_back(std::move(queued_.front()));
            queued_.pop_front();
        }
    }
    Vec2 ScreenSize() const override { return inner_.ScreenSize(); }
    void Present(const DrawList& frame) override { inner_.Present(frame); }
    TextMeasurer& Text() override { return inner_.Text(); }
    Audio& Sound() override { return inner_.Sound(); }
    Device& Platform() override { return inner_.Platform(); }
    void PreparePicture(std::string_view name) override { inner_.PreparePicture(name); }
    bool SaveScreenshot(const std::filesystem::path& path) override {
        return inner_.SaveScreenshot(path);
    }

  private:
    Backend& inner_;
    std::deque<InputEvent> queued_;
};

}  // namespace engine
