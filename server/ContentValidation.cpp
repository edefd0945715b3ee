#include "server/ContentValidation.h"

namespace wagtide::server {

ContentValidator GameContentValidator() {
    return JsonObjectValidator();
}

}  // namespace wagtide::server
