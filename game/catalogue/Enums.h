/*
 * Defines the enumerations and, for each, a compile-time table that pairs every value with its
 * member name. EnumTraits links an enumeration to its table, and the generic helpers at the end
 * search that table, so they work for an enumeration once its specialisation has been declared.
 * IsEnumMember rests on EnumName, which makes the table, and not the enum declaration, decide what
 * counts as a member.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace wagtide {

// The enumerations shared by the content files and the save record, with their stored values.
enum class ItemLockStatus : std::int32_t { Cobweb = 0, Locked = 1, Unlocked = 2 };
// The numbers are stored, so renumbering would change the meaning of existing data. Zero is Coins,
// not None: a value left at zero reads as a real currency.
enum class ConsumableType : std::int32_t {
    Coins = 0,
    Energy = 1,
    Gems = 2,
    None = 3,
    TimeSpeedup = 4,
    Xp = 5
};
enum class OriginType : std::int32_t { Building = 0, MergeItem = 1 };
// None is 4 here, so a zeroed value means Heart.
enum class QuestType : std::int32_t { Heart = 0, Body = 1, Mind = 2, Map = 3, None = 4 };
// Note the order differs from QuestType: Body comes first.
enum class CostType : std::int32_t { Body = 0, Heart = 1, Mind = 2 };
enum class PuppyType : std::int32_t { Career = 0, Player = 1 };
enum class BuildingType : std::int32_t { ToolShed = 0 };
// Energy, Gems and Coins do not all share their numbers with ConsumableType (Coins is 3 here and 0
// there), so convert by name and never by casting.
enum class ShopOptionType : std::int32_t { Energy = 0, DailyOffer = 1, Gems = 2, Coins = 3 };
enum class DailyShopOfferTypes : std::int32_t { Currency = 0, Ad = 1 };

// Names and values of an enumeration, used to read it from a number or a member name and to
// name it in messages. Other modules specialise it for their own enumerations.
template <class E>
struct EnumTraits;

// N must equal the number of entries. Too many do not compile, while too few leave trailing pairs
// with an empty name and the value zero.
template <class E, std::size_t N>
struct EnumTable {
    std::string_view typeName;
    std::array<std::pair<std::string_view, E>, N> members;
};

template <>
struct EnumTraits<ItemLockStatus> {
    static constexpr EnumTable<ItemLockStatus, 3> table{"ItemLockStatus",
                                                        {{{"Cobweb", ItemLockStatus::Cobweb},
                                                          {"Locked", ItemLockStatus::Locked},
                                                          {"Unlocked", ItemLockStatus::Unlocked}}}};
};

// Lists all six values, TimeSpeedup included, unlike the texts of ConsumableTypeConverter.
template <>
struct EnumTraits<ConsumableType> {
    static constexpr EnumTable<ConsumableType, 6> table{
        "ConsumableType",
        {{{"Coins", ConsumableType::Coins},
          {"Energy", ConsumableType::Energy},
          {"Gems", ConsumableType::Gems},
          {"None", ConsumableType::None},
          {"TimeSpeedup", ConsumableType::TimeSpeedup},
          {"Xp", ConsumableType::Xp}}}};
};

template <>
struct EnumTraits<OriginType> {
    static constexpr EnumTable<OriginType, 2> table{
        "OriginType", {{{"Building", OriginType::Building}, {"MergeItem", OriginType::MergeItem}}}};
};

template <>
struct EnumTraits<QuestType> {
    static constexpr EnumTable<QuestType, 5> table{"QuestType",
                                                   {{{"Heart", QuestType::Heart},
                                                     {"Body", QuestType::Body},
                                                     {"Mind", QuestType::Mind},
                                                     {"Map", QuestType::Map},
                                                     {"None", QuestType::None}}}};
};

// The same number names different members in the two enumerations: 0 is Body here but Heart in
// QuestType.
template <>
struct EnumTraits<CostType> {
    static constexpr EnumTable<CostType, 3> table{
        "CostType",
        {{{"Body", CostType::Body}, {"Heart", CostType::Heart}, {"Mind", CostType::Mind}}}};
};

template <>
struct EnumTraits<PuppyType> {
    static constexpr EnumTable<PuppyType, 2> table{
        "PuppyType", {{{"Career", PuppyType::Career}, {"Player", PuppyType::Player}}}};
};

template <>
struct EnumTraits<BuildingType> {
    static constexpr EnumTable<BuildingType, 1> table{"BuildingType",
                                                      {{{"ToolShed", BuildingType::ToolShed}}}};
};

template <>
struct EnumTraits<ShopOptionType> {
    static constexpr EnumTable<ShopOptionType, 4> table{
        "ShopOptionType",
        {{{"Energy", ShopOptionType::Energy},
          {"DailyOffer", ShopOptionType::DailyOffer},
          {"Gems", ShopOptionType::Gems},
          {"Coins", ShopOptionType::Coins}}}};
};

template <>
struct EnumTraits<DailyShopOfferTypes> {
    static constexpr EnumTable<DailyShopOfferTypes, 2> table{
        "DailyShopOfferTypes",
        {{{"Currency", DailyShopOfferTypes::Currency}, {"Ad", DailyShopOfferTypes::Ad}}}};
};

// The member name of a value, or empty when the value is outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    // Searches in table order and returns the first match. The view points into a string literal,
    // so it stays valid for the whole run.
    for (const auto& [name, member] : EnumTraits<E>::table.members) {
        if (member == value) return name;
    }
    return {};
}

// Meant for numbers cast from outside: static_cast<ConsumableType>(6) is a legal value of the type
// but has no entry, so the result is false. An entry with an empty name would also count as no
// member.
template <class E>
constexpr bool IsEnumMember(E value) {
    return !EnumName(value).empty();
}

// Needs no value, so a message can name the type even when the number read matches no member.
template <class E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::table.typeName;
}

}  // namespace wagtide
