#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace wagtide {

// Keeps a plain object (a manager that needs no frame hooks) alive as long as the scene object
// that carries it, so it lives and dies with its scene like every other manager.
template <class T>
class OwnedObject final : public engine::Component {
  public:
    explicit OwnedObject(std::unique_ptr<T> value) : value_(std::move(value)) {}
    T& Get() { return *value_; }
    const T& Get() const { return *value_; }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace wagtide
