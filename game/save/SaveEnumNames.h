/*
 * Lets the save reader turn a stored name into an enumeration value without a switch for every
 * type. The primary template has no body, so reading an enumeration that lacks a specialisation
 * does not compile. ReadValue hands kNames and its length to ReadEnumValue, which returns the
 * matching index, so the order and length of a table must follow its enumeration.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/save/SaveEnums.h"

namespace wagtide {

// Member names of the stored enumerations, at the position of their value. A reader accepts
// either the number or the name (in any letter case).
template <typename E>
struct SaveEnumNames;

template <>
struct SaveEnumNames<ItemLockStatus> {
    static constexpr std::string_view kType = "ItemLockStatus";
    // "locked" matches index 1 and loads as value 1. The length 3 also bounds stored numbers, so 3
    // is rejected until a fourth name is added.
    static constexpr std::array<std::string_view, 3> kNames{"Cobweb", "Locked", "Unlocked"};
};

template <>
struct SaveEnumNames<QuestType> {
    static constexpr std::string_view kType = "QuestType";
    static constexpr std::array<std::string_view, 5> kNames{"Heart", "Body", "Mind", "Map", "None"};
};

template <>
struct SaveEnumNames<PuppyType> {
    static constexpr std::string_view kType = "PuppyType";
    static constexpr std::array<std::string_view, 2> kNames{"Career", "Player"};
};

template <>
struct SaveEnumNames<BuildingType> {
    static constexpr std::string_view kType = "BuildingType";
    static constexpr std::array<std::string_view, 1> kNames{"ToolShed"};
};

template <>
struct SaveEnumNames<ShopOptionType> {
    static constexpr std::string_view kType = "ShopOptionType";
    static constexpr std::array<std::string_view, 4> kNames{"Energy", "DailyOffer", "Gems",
                                                            "Coins"};
};

template <>
struct SaveEnumNames<DailyShopOfferTypes> {
    static constexpr std::string_view kType = "DailyShopOfferTypes";
    static constexpr std::array<std::string_view, 2> kNames{"Currency", "Ad"};
};

}  // namespace wagtide
