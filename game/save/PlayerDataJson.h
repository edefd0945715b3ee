#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/JsonPlayerData.h"

namespace wagtide {

// The save record as JSON: one compact UTF-8 object, members in the record's order, enums as
// numbers, absent texts and lists as null.
std::string PlayerDataToJson(const JsonPlayerData& record);

// Reads a save text. Members may come in any order; a missing member keeps the construction
// default and unknown members are ignored; enums are read from their number or their name.
// A text that is not JSON or does not fit the record gives no record, and *error (when given)
// says why.
std::optional<JsonPlayerData> PlayerDataFromJson(std::string_view text,
                                                 std::string* error = nullptr);

}  // namespace wagtide
