#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners raised by a UI control. Listeners bound when the scene is built
// (AddPersistentListener) survive RemoveAllListeners; listeners added at run time (AddListener)
// can be removed one by one or all at once. Invoke calls the persistent ones, then the run-time
// ones, each in the order added; listeners added or removed during Invoke take effect afterwards.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) {
        persistent_.push_back(Slot{0, std::move(listener)});
    }
    int AddListener(Listener listener) {
        runtime_.push_back(Slot{++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto& s : runtime_) {
            if (s.id == id) s.fn = nullptr;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& s : runtime_) s.fn = nullptr;
        Compact();
    }
    std::size_t PersistentCount() const { return persistent_.size(); }
    std::size_t RuntimeCount() const {
        std::size_t n = 0;
        for (const auto& s : runtime_) n += s.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t p = persistent_.size();
        for (std::size_t i = 0; i < p; ++i) {
            if (persistent_[i].fn) persistent_[i].fn(args...);
        }
        const std::size_t r = runtime_.size();
        for (std::size_t i = 0; i < r; ++i) {
            if (runtime_[i].fn) {
                // Copy so a listener that removes itself does not destroy the running function.
                Listener fn = runtime_[i].fn;
                fn(args...);
            }
        }
        --depth_;
        Compact();
    }

  private:
    struct Slot {
        int id;
        Listener fn;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(runtime_, [](const Slot& s) { return !s.fn; });
    }

    std::vector<Slot> persistent_;
    std::vector<Slot> runtime_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
