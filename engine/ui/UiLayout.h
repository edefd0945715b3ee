#pragma once

#include "engine/core/Math.h"

namespace engine {

// Brings the UI in step with the screen: canvas scalers set their canvas's scale factor, screen
// canvases drawn on their own cover the screen, layout groups place their children. The frame
// loop runs it before input and before drawing; tests may call it directly.
void UpdateUiLayout(Vec2 screenSize);

}  // namespace engine
