#pragma once

namespace wagtide {

// Whether an unlocked building has output waiting (for the tasks panel's badge).
struct BuildingFullState {
    int BuildingId = 0;
    bool Full = false;
};

}  // namespace wagtide
