#pragma once

#include "server/ContentLibrary.h"

namespace wagtide::server {

// The check the game applies to downloaded content, so the server never hands out a file the
// game would refuse.
ContentValidator GameContentValidator();

}  // namespace wagtide::server
