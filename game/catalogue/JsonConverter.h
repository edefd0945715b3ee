#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace wagtide {

// A converter with fixed texts for one type, used by a reading context that holds it instead of
// the default reading of that type.
class JsonConverter {
  public:
    virtual ~JsonConverter() = default;
    // True for the converter's type (its nullable form is the same type in C++: std::optional).
    virtual bool CanConvert(std::type_index type) const = 0;
};

template <class E>
struct EnumConversion {
    bool ok = false;
    std::optional<E> value;  // no value for JSON null
    std::string error;
};

struct JsonConversion {
    bool ok = false;
    nlohmann::json value;
    std::string error;
};

// A converter for one enumeration.
template <class E>
class EnumConverter : public JsonConverter {
  public:
    bool CanConvert(std::type_index type) const override { return type == typeid(E); }
    virtual EnumConversion<E> Read(const nlohmann::json& value) const = 0;
    virtual JsonConversion Write(std::optional<E> value) const = 0;
};

// Reads and writes an enumeration as one of a fixed set of texts, compared exactly (letter case
// matters). A JSON null reads as no value and no value writes as null. Anything else fails with
// "Cannot unmarshal type <Type>" when reading and "Cannot marshal type <Type>" when writing.
template <class E, std::size_t N>
class EnumTextConverter : public EnumConverter<E> {
  public:
    EnumTextConverter(std::string_view typeName,
                      std::array<std::pair<std::string_view, E>, N> texts)
        : typeName_(typeName), texts_(texts) {}

    EnumConversion<E> Read(const nlohmann::json& value) const override {
        if (value.is_null()) return {true, std::nullopt, {}};
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            for (const auto& [name, member] : texts_) {
                if (name == text) return {true, member, {}};
            }
        }
        return {false, std::nullopt, "Cannot unmarshal type " + std::string(typeName_)};
    }

    JsonConversion Write(std::optional<E> value) const override {
        if (!value) return {true, nullptr, {}};
        for (const auto& [name, member] : texts_) {
            if (member == *value) return {true, std::string(name), {}};
        }
        return {false, nullptr, "Cannot marshal type " + std::string(typeName_)};
    }

    std::string_view TypeName() const { return typeName_; }

  private:
    std::string_view typeName_;
    std::array<std::pair<std::string_view, E>, N> texts_;
};

}  // namespace wagtide
