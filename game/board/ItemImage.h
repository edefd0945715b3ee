#pragma once

#include <string>

namespace wagtide {

// An item picture: its name in the picture manifest ("item_<id>").
using ItemImage = std::string;

}  // namespace wagtide
