#pragma once

#include "engine/core/Math.h"

namespace engine {

class TextMeasurer;

// The screen the frame loop presents to: its size in pixels and the backend's text measurer.
// The frame loop sets both at the start of every frame; tests may set them directly.
class Screen {
  public:
    static Vec2 Size() { return size_; }
    static void SetSize(Vec2 size) { size_ = size; }
    // May be null when no backend is running (then text measures as empty).
    static TextMeasurer* Measurer() { return measurer_; }
    static void SetMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }

  private:
    static inline Vec2 size_{1080.0f, 1920.0f};
    static inline TextMeasurer* measurer_ = nullptr;
};

}  // namespace engine
