// The file of purchases paid for and not yet consumed ("store-purchases.json"), as a damaged or
// edited device copy may hold it: every entry read back is a product and a transaction.
#include "game/purchases/DesktopPurchaseService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const wagtide::UnconsumedPurchases read = wagtide::ParseUnconsumedPurchases(text);
    for (const auto& [product, transaction] : read.purchases) {
        if (read.damaged && (product.empty() || transaction.empty())) std::abort();
    }
    return 0;
}
