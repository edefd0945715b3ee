#pragma once

namespace e2e {

// On the built-in starting board the two unlocked needles lie on panels 44 and 45 and the
// cobwebbed yarn ball on panel 46; the two yarn balls merge into the toy basket, the first
// generator, whose first tap puts the bone on panel 44.
inline constexpr int kFirstNeedle = 44;
inline constexpr int kSecondNeedle = 45;
inline constexpr int kCobwebYarn = 46;

}  // namespace e2e
