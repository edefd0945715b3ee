/*
 * Keeps the total and the per-address counts under one mutex, so that loops on different threads
 * share both bounds, and expects one Release of the same address for each TryAdmit that returned
 * Admitted.
 */
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace wagtide::server::http {

// Counts open connections in total and per client address, across all event loops.
class ConnectionLimits {
  public:
    ConnectionLimits(std::size_t maxTotal, std::size_t maxPerAddress)
        : maxTotal_(maxTotal), maxPerAddress_(maxPerAddress) {}

    enum class Admission { Admitted, AddressFull, ServerFull };

    // Counts the connection in when both bounds allow it.
    Admission TryAdmit(const std::string& address) {
        std::lock_guard lock(mutex_);
        // Tested before operator[] below, which would otherwise add an entry for an address that
        // is then turned away.
        if (total_ >= maxTotal_) return Admission::ServerFull;
        auto& count = perAddress_[address];
        if (count >= maxPerAddress_) return Admission::AddressFull;
        ++count;
        ++total_;
        return Admission::Admitted;
    }

    void Release(const std::string& address) {
        std::lock_guard lock(mutex_);
        auto it = perAddress_.find(address);
        if (it == perAddress_.end()) return;
        // Erasing at zero keeps the map from filling up with addresses that have left.
        if (--it->second == 0) perAddress_.erase(it);
        --total_;
    }

    std::size_t Total() const {
        std::lock_guard lock(mutex_);
        return total_;
    }

  private:
    const std::size_t maxTotal_;
    const std::size_t maxPerAddress_;
    mutable std::mutex mutex_;
    std::size_t total_ = 0;
    std::unordered_map<std::string, std::size_t> perAddress_;
};

}  // namespace wagtide::server::http
