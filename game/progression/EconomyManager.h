#pragma once

#include "engine/scene/Component.h"

namespace wagtide {

// Handed to the currency, experience and puppy managers, which keep it; it holds nothing and
// does nothing.
class EconomyManager : public engine::Component {};

}  // namespace wagtide
