#pragma once

namespace wagtide {

// Handed to the currency, experience and puppy managers, which keep it; it holds nothing and
// does nothing.
class EconomyManager {};

}  // namespace wagtide
