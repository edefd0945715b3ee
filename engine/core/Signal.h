#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An event a lower layer raises and a higher layer subscribes to, so the lower one never names
// the higher one. Slots run in the order they were connected. A slot may connect or disconnect
// slots (itself included) while the signal emits: a slot disconnected during an emit is not
// called after that, and a slot connected during an emit runs from the next emit on.
//
// A connection is a plain handle: Disconnect(handle) ends it, and a ScopedConnection ends it
// when it goes out of scope. Handles outlive their signal safely (ending them then does nothing).
template <typename... Args>
class Signal {
    struct State;

  public:
    using Slot = std::function<void(Args...)>;

    class Connection {
      public:
        Connection() = default;
        bool Connected() const {
            auto state = state_.lock();
            return state && state->Find(id_) != nullptr;
        }
        void Disconnect() {
            if (auto state = state_.lock()) state->Remove(id_);
            state_.reset();
        }

      private:
        friend class Signal;
        Connection(std::weak_ptr<State> state, std::uint64_t id)
            : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    // Ends its connection when destroyed or reassigned.
    class ScopedConnection {
      public:
        ScopedConnection() = default;
        ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
        ScopedConnection(const ScopedConnection&) = delete;
        ScopedConnection& operator=(const ScopedConnection&) = delete;
        ScopedConnection(ScopedConnection&& other) noexcept
            : connection_(std::exchange(other.connection_, Connection{})) {}
        ScopedConnection& operator=(ScopedConnection&& other) noexcept {
            if (this != &other) {
                connection_.Disconnect();
                connection_ = std::exchange(other.connection_, Connection{});
            }
            return *this;
        }
        ~ScopedConnection() { connection_.Disconnect(); }
        bool Connected() const { return connection_.Connected(); }
        void Disconnect() { connection_.Disconnect(); }

      private:
        Connection connection_;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Slot slot) {
        if (!slot) return {};
        const std::uint64_t id = ++state_->nextId;
        state_->slots.push_back({id, std::make_shared<Slot>(std::move(slot))});
        return Connection(state_, id);
    }
    void Disconnect(Connection& connection) { connection.Disconnect(); }
    void DisconnectAll() {
        for (auto& entry : state_->slots) entry.slot.reset();
        state_->Compact();
    }

    // True when at least one slot is connected.
    bool Connected() const {
        for (const auto& entry : state_->slots)
            if (entry.slot) return true;
        return false;
    }
    std::size_t SlotCount() const {
        std::size_t count = 0;
        for (const auto& entry : state_->slots)
            if (entry.slot) ++count;
        return count;
    }

    void Emit(Args... args) const {
        // The state stays alive for this call even if a slot destroys the signal's owner.
        std::shared_ptr<State> state = state_;
        const std::size_t count = state->slots.size();
        ++state->emitting;
        for (std::size_t i = 0; i < count && i < state->slots.size(); ++i) {
            // A copy of the slot's pointer: the slot may disconnect itself while it runs.
            std::shared_ptr<Slot> slot = state->slots[i].slot;
            if (slot) (*slot)(args...);
        }
        --state->emitting;
        state->Compact();
    }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Slot> slot;
    };
    struct State {
        std::vector<Entry> slots;
        std::uint64_t nextId = 0;
        int emitting = 0;

        const Entry* Find(std::uint64_t id) const {
            for (const auto& entry : slots)
                if (entry.id == id && entry.slot) return &entry;
            return nullptr;
        }
        void Remove(std::uint64_t id) {
            for (auto& entry : slots)
                if (entry.id == id) entry.slot.reset();
            Compact();
        }
        // Emptied entries are dropped only when no emit walks the list.
        void Compact() {
            if (emitting > 0) return;
            std::erase_if(slots, [](const Entry& entry) { return !entry.slot; });
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
