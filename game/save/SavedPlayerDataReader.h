#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/save/JsonPlayerData.h"

namespace wagtide {

class BaseUrls;
class JsonStringFromFile;
class JsonStringToFile;

// Reads the saved record: the device save, else a built-in save text. A device save that does
// not parse or does not fit the record is never overwritten blind: it is kept aside as
// "playerData.corrupt-<time>" and the last good copy "playerData.bak" is read instead. A text
// of only white space counts as empty. Nothing (a new record is due) when there is no save or
// nothing can be read; every fallback is logged as one error line saying what happened.
// When the record came straight from the device save, deviceText receives that file's text.
std::optional<JsonPlayerData> ReadSavedPlayerData(const JsonStringFromFile& reader,
                                                  const JsonStringToFile& writer,
                                                  const BaseUrls& urls, std::int64_t now,
                                                  std::string* deviceText = nullptr);

}  // namespace wagtide
