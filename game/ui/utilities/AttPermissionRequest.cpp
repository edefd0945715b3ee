/*
 * At start logs kNotAskedLine unless the running engine's platform is named "iOS"; with no engine
 * running it logs as well.
 */
#include "game/ui/utilities/AttPermissionRequest.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace wagtide {

void AttPermissionRequest::Start() {
    engine::Engine* running = engine::Engine::Current();
    const bool iOS = running != nullptr && running->GetBackend().Platform().PlatformName() == "iOS";
    if (!iOS) engine::Log::Info(kNotAskedLine);
}

}  // namespace wagtide
