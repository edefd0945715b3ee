#include "game/puppies/PuppyNotices.h"

#include <string>

#include "engine/core/Log.h"

namespace wagtide {

void PuppyNotices::Show(std::string_view term) const {
    if (show) {
        show(term);
        return;
    }
    engine::Log::Info("puppy notice " + std::string(term) + " has no pop-up to show it");
}

}  // namespace wagtide
