#pragma once

#include "game/catalogue/Enums.h"
#include "game/catalogue/JsonConverter.h"
#include "game/catalogue/JsonRead.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide {

// "Cobweb", "Locked", "Unlocked".
class ItemLockStatusConverter final : public EnumTextConverter<ItemLockStatus, 3> {
  public:
    static const ItemLockStatusConverter& Singleton();

  private:
    ItemLockStatusConverter();
};

// "Coins", "Energy", "Gems", "None", "Xp"; TimeSpeedup has no text and cannot be written.
class ConsumableTypeConverter final : public EnumTextConverter<ConsumableType, 5> {
  public:
    static const ConsumableTypeConverter& Singleton();

  private:
    ConsumableTypeConverter();
};

// "building", "merge_item".
class OriginTypeConverter final : public EnumTextConverter<OriginType, 2> {
  public:
    static const OriginTypeConverter& Singleton();

  private:
    OriginTypeConverter();
};

// Dates as ISO 8601 texts ("2024-03-01T12:00:00", "2024-03-01T12:00:00+02:00"); a text
// without a zone is read as UTC. Values are Unix seconds.
class IsoDateTimeConverter final : public JsonConverter {
  public:
    static const IsoDateTimeConverter& Singleton();

    bool CanConvert(std::type_index type) const override;
    // No value for JSON null or a text that is not a date.
    std::optional<std::int64_t> Read(std::string_view text) const;
    std::string Write(std::int64_t unixSeconds) const;

  private:
    IsoDateTimeConverter() = default;
};

// Type carried by IsoDateTimeConverter (a date field holds Unix seconds).
struct UtcDateTime {
    std::int64_t unixSeconds = 0;
};

// Reading settings of the catalogue's converter-based reading.
struct ConverterSettings {
    bool ignoreMetadataProperties = true;  // "$id", "$ref", "$type" are ordinary unknown members
    bool readTextAsDate = false;           // texts stay texts
    std::vector<const JsonConverter*> converters;

    JsonReadContext ReadContext() const { return JsonReadContext{converters}; }
};

class Converter {
  public:
    // Ignores metadata, reads no text as a date, holds ItemLockStatusConverter and
    // IsoDateTimeConverter.
    static const ConverterSettings& Settings();
};

}  // namespace wagtide
