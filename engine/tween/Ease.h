#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves by their usual names. A tween that names no ease uses kDefaultEase
// (OutQuad: fast start, gentle stop).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t. t is clamped to [0, 1]; every curve gives exactly 0
// at 0 and exactly 1 at 1 (Back and Elastic overshoot in between).
float EaseValue(Ease ease, float t);

// "InOutQuad" -> Ease::InOutQuad; case-insensitive. Nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
