#pragma once

#include <memory>

namespace engine {

// Watches whether something still exists. An owner (a scene object) holds a Lifetime and ends it
// when it goes away; routines, tweens and handles hold a LifetimeRef and ask Alive() before they
// touch their target, so nothing dangles after a destroy or a scene reload.
class LifetimeRef {
  public:
    LifetimeRef() = default;
    explicit LifetimeRef(std::weak_ptr<const char> token) : token_(std::move(token)) {}
    bool Alive() const { return !token_.expired(); }
    bool operator==(const LifetimeRef& o) const {
        return !token_.owner_before(o.token_) && !o.token_.owner_before(token_);
    }

  private:
    std::weak_ptr<const char> token_;
};

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<const char>('\0')) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    LifetimeRef Ref() const { return LifetimeRef(token_); }
    bool Alive() const { return token_ != nullptr; }
    void End() { token_.reset(); }

  private:
    std::shared_ptr<const char> token_;
};

}  // namespace engine
