/*
 * Converts between Unix times and two text forms, HTTP dates and ISO 8601 in UTC. Formatting goes
 * through ToUtc and gives an empty string if the time cannot be converted. Parsing checks the
 * text's shape first and then passes the numbers to FromUtc, which checks the calendar; either
 * step can refuse the input. HTTP dates use whole seconds, the ISO functions milliseconds.
 */
#include "server/TimeText.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace wagtide::server {
namespace {

// Both tables are indexed directly by tm_wday and tm_mon, which count from 0 for Sunday and
// January, so their order must stay.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool ToUtc(std::time_t t, std::tm& out) {
    return gmtime_r(&t, &out) != nullptr;
}

// Unix seconds of a UTC calendar time, checked for range.
std::optional<std::time_t> FromUtc(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    std::time_t t = timegm(&tm);
    // timegm rewrites an impossible date as a real one: 31 February 2023 becomes 3 March, and 3
    // differs from 31.
    if (tm.tm_mday != day) return std::nullopt;  // 31 February and the like
    return t;
}

bool AllDigits(std::string_view text) {
    // Refusing empty text keeps ParseMoment from passing it to std::stoll, which would throw.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string FormatHttpDate(std::time_t unixSeconds) {
    std::tm tm{};
    if (!ToUtc(unixSeconds, tm)) return {};
    char buffer[64];
    // The names come from the tables rather than strftime, so the process locale cannot change
    // them.
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday],
                  tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return buffer;
}

std::optional<std::time_t> ParseHttpDate(std::string_view text) {
    // The form is "Sun, 06 Nov 1994 08:49:37 GMT", 29 characters. The length is tested first
    // because substr(25) throws on shorter text and text[3] would read outside it.
    if (text.size() != 29 || text.substr(25) != " GMT" || text[3] != ',') return std::nullopt;
    std::string copy(text);
    char day[4] = {}, month[4] = {};
    int dd = 0, yyyy = 0, hh = 0, mm = 0, ss = 0;
    if (std::sscanf(copy.c_str(), "%3s, %2d %3s %4d %2d:%2d:%2d GMT", day, &dd, month, &yyyy, &hh,
                    &mm, &ss) != 7)
        return std::nullopt;
    // Month names match only in this exact spelling and case; others fall through to the refusal
    // below.
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (std::strcmp(month, kMonths[m]) == 0)
            return FromUtc(yyyy, static_cast<int>(m) + 1, dd, hh, mm, ss);
    return std::nullopt;
}

std::string FormatIsoUtc(std::int64_t unixMs) {
    std::int64_t seconds = unixMs / 1000;
    int ms = static_cast<int>(unixMs % 1000);
    // Division rounds toward zero, so times before 1970 need a step down: -1 gives 0 seconds and
    // -1 ms, which becomes -1 second and 999 ms, or 23:59:59.999 on 31 December 1969.
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    std::tm tm{};
    if (!ToUtc(static_cast<std::time_t>(seconds), tm)) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return buffer;
}

std::optional<std::int64_t> ParseMoment(std::string_view text) {
    // Up to 12 digits are Unix seconds: "1700000000" gives 1700000000000. The bound keeps the
    // number and its product with 1000 well inside 64 bits. This comes before the length tests,
    // since such a number can be as long as a date.
    if (AllDigits(text) && text.size() <= 12) return std::stoll(std::string(text)) * 1000;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string copy(text);
    int used = 0;
    if (text.size() == 10) {
        // %n stores how many characters were read and is not counted in the result. It catches
        // leftovers: "2024-5-1xx" fills all three fields but stops at 8.
        if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 ||
            used != 10)
            return std::nullopt;
    } else if (text.size() == 20 || text.size() == 17) {
        // The lengths are those of "2024-05-01T12:30:00Z" and "2024-05-01T12:30Z". As %n follows
        // the "Z", used stays 0 when that letter is missing.
        bool withSeconds = text.size() == 20;
        int fields = withSeconds ? std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year,
                                               &month, &day, &hour, &minute, &second, &used)
                                 : std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2dZ%n", &year,
                                               &month, &day, &hour, &minute, &used);
        if (fields != (withSeconds ? 6 : 5) || used != static_cast<int>(text.size()))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // For a date alone the time fields are still 0, so it means midnight UTC.
    auto t = FromUtc(year, month, day, hour, minute, second);
    if (!t) return std::nullopt;
    return static_cast<std::int64_t>(*t) * 1000;
}

}  // namespace wagtide::server
