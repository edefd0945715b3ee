#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class TutorialManager;

// Where the tutorial's own parts go on the main screen.
struct TutorialScreenParts {
    engine::SceneObject* topBand = nullptr;  // the clouds float here
    // The instruction card lies over this area of the bottom band (the selection panel's), on
    // its own layer above the screens and pop-ups.
    float screenWidth = 1080;
    float bottomBandHeight = 0;  // the board's band, at the bottom edge: the veil covers it
    engine::Vec2 instructionAt;
    engine::Vec2 instructionSize;
    // While the map shows, the card lies this far below the screen's top instead (under the
    // counters), clear of the map's dock, and is this tall.
    float overMapTop = 0;
    float overMapHeight = 166;
};

// Builds the tutorial's manager, the hand cursor on its own layer above everything, the
// instruction card, the clouds of the first steps, the veil that blocks the board while the
// store and bag steps run, and the screen's centre point. The caller hands the manager the
// controls and screens it gates and reads.
TutorialManager* BuildTutorialScreen(const TutorialScreenParts& parts);

}  // namespace wagtide
