#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace wagtide::server::http {

// Counts open and idle connections in total and per client address, across all event loops.
// An idle connection is one that waits for its next request and may be closed to make way.
class ConnectionLimits {
  public:
    ConnectionLimits(std::size_t maxTotal, std::size_t maxPerAddress)
        : maxTotal_(maxTotal), maxPerAddress_(maxPerAddress) {}

    enum class Admission { Admitted, AddressFull, ServerFull };

    // Counts the connection in when both bounds allow it.
    Admission TryAdmit(const std::string& address) {
        std::lock_guard lock(mutex_);
        if (total_ >= maxTotal_) return Admission::ServerFull;
        auto& count = perAddress_[address];
        if (count.open >= maxPerAddress_) return Admission::AddressFull;
        ++count.open;
        ++total_;
        return Admission::Admitted;
    }

    // Counts the connection in past a full bound when idle connections (held by any loop) can
    // make way for it: more of them than the bound is already exceeded by. The loops holding
    // them then close as many as the bound is exceeded by (see OverBound).
    Admission TryAdmitInPlaceOfIdle(const std::string& address) {
        std::lock_guard lock(mutex_);
        if (total_ >= maxTotal_ && idleTotal_ <= total_ - maxTotal_) return Admission::ServerFull;
        auto& count = perAddress_[address];
        if (count.open >= maxPerAddress_ && count.idle <= count.open - maxPerAddress_)
            return Admission::AddressFull;
        ++count.open;
        ++total_;
        return Admission::Admitted;
    }

    // Counts the connection as idle or not; returns the turn at which it went idle (turns
    // grow by one for each connection gone idle).
    std::uint64_t SetIdle(const std::string& address, bool idle) {
        std::lock_guard lock(mutex_);
        if (idle) ++turn_;
        auto it = perAddress_.find(address);
        if (it == perAddress_.end()) return turn_;
        if (idle) {
            ++it->second.idle;
            ++idleTotal_;
        } else if (it->second.idle > 0) {
            --it->second.idle;
            --idleTotal_;
        }
        return turn_;
    }

    // The turn of the connection gone idle last.
    std::uint64_t IdleTurn() const {
        std::lock_guard lock(mutex_);
        return turn_;
    }

    void Release(const std::string& address) {
        std::lock_guard lock(mutex_);
        auto it = perAddress_.find(address);
        if (it == perAddress_.end()) return;
        if (--it->second.open == 0) perAddress_.erase(it);
        --total_;
    }

    enum class Bound { None, Address, Total };
    // Which bound the address's connections exceed, if any: the address's own first.
    Bound OverBound(const std::string& address) const {
        std::lock_guard lock(mutex_);
        auto it = perAddress_.find(address);
        if (it != perAddress_.end() && it->second.open > maxPerAddress_) return Bound::Address;
        if (total_ > maxTotal_) return Bound::Total;
        return Bound::None;
    }

    std::size_t Total() const {
        std::lock_guard lock(mutex_);
        return total_;
    }

  private:
    struct Count {
        std::size_t open = 0;
        std::size_t idle = 0;
    };
    const std::size_t maxTotal_;
    const std::size_t maxPerAddress_;
    mutable std::mutex mutex_;
    std::size_t total_ = 0;
    std::size_t idleTotal_ = 0;
    std::uint64_t turn_ = 0;
    std::unordered_map<std::string, Count> perAddress_;
};

}  // namespace wagtide::server::http
