#pragma once

namespace engine {
class Web;
}

namespace wagtide {

// Advances the web service's transfers once a frame, on an object that outlives scene loads.
void InstallWebPump(engine::Web& web);

}  // namespace wagtide
