#pragma once

// Counts every C++ heap allocation of the benchmark program, so a benchmark can report the
// allocations of a steady frame. Include in exactly one source file of a program: it replaces the
// global operator new and delete (malloc-backed, so the replacement delete matches).

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchsupport {
inline std::atomic<long long> allocations{0};
}  // namespace benchsupport

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
