#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// Marks one starter puppy of the onboarding row: which puppy it is and whether it is the chosen
// one.
class OnboardingPuppySelectManager : public engine::Component {
  public:
    int puppyId = 0;
    bool selected = false;

    void SetSelected(bool value) { selected = value; }
};

}  // namespace wagtide
