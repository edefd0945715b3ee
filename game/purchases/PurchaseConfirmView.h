#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace wagtide {

// The desktop store's confirm dialog: what is bought and its price, a buy button and a cancel
// button, above every screen of the game. Closes itself when destroyed.
class PurchaseConfirmView {
  public:
    PurchaseConfirmView(const std::string& title, const std::string& price,
                        std::function<void()> confirm, std::function<void()> cancel);
    ~PurchaseConfirmView();
    PurchaseConfirmView(const PurchaseConfirmView&) = delete;
    PurchaseConfirmView& operator=(const PurchaseConfirmView&) = delete;

  private:
    engine::ObjectRef root_;  // gone already when the engine shut down first
};

}  // namespace wagtide
