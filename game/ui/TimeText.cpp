#include "game/ui/TimeText.h"

#include "engine/localization/Localization.h"

namespace wagtide {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string Word(const char* term, const std::string& fallback) {
    const std::string text = engine::Localizer().Translate(term);
    return text.empty() || text == term ? fallback : text;
}

std::string Part(int amount, const std::string& unit) {
    return std::to_string(amount) + " " + unit;
}

// The larger unit, and the smaller one after it unless it is nought.
std::string TwoUnits(int large, const std::string& largeUnit, int small,
                     const std::string& smallUnit) {
    std::string text = Part(large, largeUnit);
    if (small > 0) text += " " + Part(small, smallUnit);
    return text;
}

}  // namespace

TimeUnits TimeUnits::Current() {
    TimeUnits units;
    units.seconds = Word("GENERAL/time_seconds", units.seconds);
    units.minutes = Word("GENERAL/time_minutes", units.minutes);
    units.hours = Word("GENERAL/time_hours", units.hours);
    units.days = Word("GENERAL/time_days", units.days);
    return units;
}

std::string FormatDuration(int seconds, const TimeUnits& units) {
    if (seconds < kMinute) return Part(seconds > 0 ? seconds : 0, units.seconds);
    if (seconds < kHour)
        return TwoUnits(seconds / kMinute, units.minutes, seconds % kMinute, units.seconds);
    if (seconds < kDay)
        return TwoUnits(seconds / kHour, units.hours, seconds % kHour / kMinute, units.minutes);
    return TwoUnits(seconds / kDay, units.days, seconds % kDay / kHour, units.hours);
}

std::string FormatCountdown(int seconds, const TimeUnits& units) {
    if (seconds < 0) seconds = 0;
    if (seconds >= kHour) return FormatDuration(seconds / kMinute * kMinute, units);
    const int rest = seconds % kMinute;
    return std::to_string(seconds / kMinute) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace wagtide
