// The store's products file ("assets/purchases/products.json"): any member of any type gives a
// list of products with text ids, or a reason.
#include "game/purchases/DesktopPurchaseService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto products = wagtide::ParseOfferedProducts(text, "products.json", &problem);
    if (!products && problem.empty()) std::abort();
    if (products) {
        for (const auto& product : *products)
            if (product.id.empty()) std::abort();
    }
    return 0;
}
