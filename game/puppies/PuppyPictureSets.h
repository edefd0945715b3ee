#pragma once

#include <vector>

#include "game/catalogue/GameData.h"

namespace engine {
class PictureManifest;
}

namespace wagtide {

// The puppies' picture sets of the manifest: set n is "puppy_<n>_calm_head",
// "puppy_<n>_excited_head", "puppy_<n>_body", "puppy_<n>_tail" and "puppy_<n>_eyes", up to the
// first n without a calm head.
std::vector<PuppyAsset> PuppyPictureSets(const engine::PictureManifest& pictures);

}  // namespace wagtide
