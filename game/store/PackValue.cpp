#include "game/store/PackValue.h"

#include <cctype>
#include <cmath>
#include <string>

namespace wagtide {

std::optional<double> PriceAmount(std::string_view price) {
    // The run of digits and marks that starts at the first digit.
    const std::size_t first = price.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t end = first;
    while (end < price.size() && (std::isdigit(static_cast<unsigned char>(price[end])) ||
                                  price[end] == '.' || price[end] == ',' || price[end] == '\''))
        ++end;
    std::string_view number = price.substr(first, end - first);
    while (!number.empty() && !std::isdigit(static_cast<unsigned char>(number.back())))
        number.remove_suffix(1);
    const std::size_t mark = number.find_last_of(".,");
    const bool decimal = mark != std::string_view::npos && number.size() - mark - 1 <= 2;
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        if (decimal && i > mark) {
            scale /= 10;
            fraction += (c - '0') * scale;
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    return whole + fraction;
}

std::vector<PackValue> PackValues(const std::vector<PackOffer>& packs) {
    std::vector<PackValue> values(packs.size());
    auto perMoney = [](const PackOffer& pack) -> std::optional<double> {
        if (!pack.price || *pack.price <= 0 || pack.amount <= 0) return std::nullopt;
        return pack.amount / *pack.price;
    };
    std::optional<double> lowest;
    std::optional<double> highest;
    std::size_t best = 0;
    int priced = 0;
    for (std::size_t k = 0; k < packs.size(); ++k) {
        const auto rate = perMoney(packs[k]);
        if (!rate) continue;
        ++priced;
        if (!lowest || *rate < *lowest) lowest = rate;
        if (!highest || *rate > *highest ||
            (*rate == *highest && packs[k].amount > packs[best].amount)) {
            highest = rate;
            best = k;
        }
    }
    if (priced < 2) return values;
    for (std::size_t k = 0; k < packs.size(); ++k) {
        const auto rate = perMoney(packs[k]);
        if (!rate) continue;
        // A hair over the quotient so that exact steps (+20 %) are not rounded down to 19.
        values[k].bonusPercent =
            static_cast<int>(std::floor((*rate / *lowest - 1.0) * 100.0 + 1e-9));
    }
    if (*highest > *lowest && values[best].bonusPercent >= 1) values[best].bestValue = true;
    return values;
}

}  // namespace wagtide
