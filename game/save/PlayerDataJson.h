#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonShape.h"
#include "game/catalogue/ParseResult.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {

// The save record as JSON: one compact UTF-8 object, members in the record's order, enums as
// numbers, absent texts and lists as null.
// Written straight into the text from the record's field list.
std::string PlayerDataToJson(const JsonPlayerData& record);

// The same text by way of a JSON document dumped compact: slower, kept as the reference the
// direct writer is checked against.
std::string PlayerDataToJsonDocument(const JsonPlayerData& record);

// Bounds of a save text: far above any save play makes (a board, an inventory and lists that
// stay bounded), nesting as shallow as the content's.
engine::JsonLimits SaveJsonLimits();

// Reads a save text. A text outside SaveJsonLimits() gives no record. Members may come in any
// order; a missing member keeps the construction default and unknown members are ignored; enums are
// read from their number or their name. JSON null reads as absent for texts, lists and records. A
// text that is not JSON or does not fit the record gives no record and an error naming the place.
// Never throws.
ParseResult<JsonPlayerData> ParsePlayerData(std::string_view text,
                                            std::string_view fileName = "playerData");

}  // namespace wagtide
