/*
 * Turns enumeration values and dates into their JSON texts and back. The enumeration converters
 * only supply a table to EnumTextConverter, while IsoDateTimeConverter does its own calendar
 * arithmetic through day counts, so the machine's time zone plays no part. Each converter is a
 * single shared instance, and Converter::Settings gathers two of them for a reading context.
 */
#include "game/catalogue/Converters.h"

#include <cctype>
#include <cstdio>
#include <typeindex>

namespace wagtide {

ItemLockStatusConverter::ItemLockStatusConverter()
    : EnumTextConverter("ItemLockStatus", {{{"Cobweb", ItemLockStatus::Cobweb},
                                            {"Locked", ItemLockStatus::Locked},
                                            {"Unlocked", ItemLockStatus::Unlocked}}}) {}

const ItemLockStatusConverter& ItemLockStatusConverter::Singleton() {
    static const ItemLockStatusConverter instance;
    return instance;
}

// Reading "TimeSpeedup" fails here, although EnumTraits<ConsumableType> lists that name.
ConsumableTypeConverter::ConsumableTypeConverter()
    : EnumTextConverter("ConsumableType", {{{"Coins", ConsumableType::Coins},
                                            {"Energy", ConsumableType::Energy},
                                            {"Gems", ConsumableType::Gems},
                                            {"None", ConsumableType::None},
                                            {"Xp", ConsumableType::Xp}}}) {}

const ConsumableTypeConverter& ConsumableTypeConverter::Singleton() {
    static const ConsumableTypeConverter instance;
    return instance;
}

// These texts differ from the names in EnumTraits<OriginType> ("Building", "MergeItem"), and the
// comparison is exact, so the two tables cannot stand in for each other.
OriginTypeConverter::OriginTypeConverter()
    : EnumTextConverter("OriginType", {{{"building", OriginType::Building},
                                        {"merge_item", OriginType::MergeItem}}}) {}

const OriginTypeConverter& OriginTypeConverter::Singleton() {
    static const OriginTypeConverter instance;
    return instance;
}

const IsoDateTimeConverter& IsoDateTimeConverter::Singleton() {
    static const IsoDateTimeConverter instance;
    return instance;
}

// UtcDateTime serves as a marker type: matching std::int64_t instead would claim ordinary 64-bit
// numbers as dates.
bool IsoDateTimeConverter::CanConvert(std::type_index type) const {
    return type == typeid(UtcDateTime);
}

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here; the unsigned sum wraps back to 0 for m = 3. For 1970-01-01, y is
    // 1969, era 4, yoe 369 and doy 306, so doe is 135080 and 4 * 146097 + 135080 - 719468 gives 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Takes exactly count digits. The position moves only on success, but out may already hold a
// partial number on failure.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Walks the text once with a shared position. "2024-03-01T12:00:00+02:00" is day 19783 at 12:00
// less 7200 seconds, giving 1709287200, which is 10:00 UTC.
std::optional<std::int64_t> IsoDateTimeConverter::Read(std::string_view text) const {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, month) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, day)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, minute)) {
            return std::nullopt;
        }
        // Seconds may be left out, but once a colon is there two digits must follow; the comma
        // operator steps over the colon first.
        if (pos < text.size() && text[pos] == ':' && !(++pos, ReadDigits(text, pos, 2, second))) {
            return std::nullopt;
        }
        // Fractions of a second are dropped.
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        }
    }
    // Second 60 admits a leap second, which counts as the first second of the next minute.
    if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
    std::int64_t offsetSeconds = 0;  // no zone: UTC
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const int sign = text[pos] == '-' ? -1 : 1;
            ++pos;
            int zoneHours = 0, zoneMinutes = 0;
            if (!ReadDigits(text, pos, 2, zoneHours)) return std::nullopt;
            // The result is ignored on purpose: "+02:00" and "+0200" both pass.
            Expect(text, pos, ':');
            if (!ReadDigits(text, pos, 2, zoneMinutes)) return std::nullopt;
            offsetSeconds = sign * (zoneHours * 3600 + zoneMinutes * 60);
        }
    }
    // Leftover characters refuse the whole text.
    if (pos != text.size()) return std::nullopt;
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second - offsetSeconds;
}

std::string IsoDateTimeConverter::Write(std::int64_t unixSeconds) const {
    std::int64_t days = unixSeconds / 86400;
    std::int64_t rest = unixSeconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 gives day 0 and rest
    // -1, corrected to day -1 and rest 86399, or 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    // The corrections take out leap days before dividing by 365. On the last day of an era, 146096
    // - 100 + 4 - 1 is 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    year += month <= 2 ? 1 : 0;
    // Years at the ends of the 64-bit range have 12 digits, so the longest text still fits.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(year), month, day, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return buffer;
}

// The list holds plain pointers and owns nothing; the singletons are built while it is being
// filled and so outlive it.
const ConverterSettings& Converter::Settings() {
    static const ConverterSettings settings{
        true, false, {&ItemLockStatusConverter::Singleton(), &IsoDateTimeConverter::Singleton()}};
    return settings;
}

}  // namespace wagtide
