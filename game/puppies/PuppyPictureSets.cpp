/*
 * Builds picture names from a counter starting at 0 and stops at the first missing calm head, the
 * one name looked up; heads 0, 1 and 3 give two sets.
 */
#include "game/puppies/PuppyPictureSets.h"

#include <string>

#include "engine/render/PictureManifest.h"

namespace wagtide {

std::vector<PuppyAsset> PuppyPictureSets(const engine::PictureManifest& pictures) {
    std::vector<PuppyAsset> sets;
    for (int n = 0;; ++n) {
        const std::string prefix = "puppy_" + std::to_string(n) + "_";
        if (!pictures.Find(prefix + "calm_head")) break;
        sets.push_back({prefix + "calm_head", prefix + "excited_head", prefix + "body",
                        prefix + "tail", prefix + "eyes"});
    }
    return sets;
}

}  // namespace wagtide
