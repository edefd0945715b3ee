/*
 * Creates an object that survives scene loads and whose component polls the web service on every
 * update.
 */
#include "game/scenes/WebPump.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/Web.h"

namespace wagtide {
namespace {

class WebPumpComponent final : public engine::Component {
  public:
    explicit WebPumpComponent(engine::Web& web) : web_(web) {}

  protected:
    void Update(float) override { web_.Poll(); }

  private:
    // Held by reference, so the web service must outlive the pump object.
    engine::Web& web_;
};

}  // namespace

void InstallWebPump(engine::Web& web) {
    engine::SceneObject* pump = engine::SceneObject::Create("WebPump");
    pump->AddComponent<WebPumpComponent>(web);
    engine::Scenes().DontDestroyOnLoad(pump);
}

}  // namespace wagtide
