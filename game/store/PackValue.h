#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wagtide {

// The number in a price as a store writes it ("0,99 €", "$1.99", "1.299,00 kr", "¥120"): the
// last "." or "," followed by one or two digits at the end of the digits is the decimal mark,
// any other is a thousands mark. Nothing when the text holds no digit.
std::optional<double> PriceAmount(std::string_view price);

// One pack of a currency group: how much it gives and what it costs (unknown until the purchase
// service has named its price).
struct PackOffer {
    int amount = 0;
    std::optional<double> price;
};

// What a pack's card says of its value: how many per cent more the pack gives for the money than
// the group's thinnest priced pack (whole per cent, rounded down; 0 for that pack and for packs
// without a price), and whether it gives the most of the group for the money.
struct PackValue {
    int bonusPercent = 0;
    bool bestValue = false;

    bool operator==(const PackValue&) const = default;
};

// Values of a group's packs, in their order. Only a pack that gives more for the money than
// another is called the best value (one for the group: the larger of equals); with fewer than two
// priced packs every pack says nothing.
std::vector<PackValue> PackValues(const std::vector<PackOffer>& packs);

}  // namespace wagtide
