/*
 * Folds text, font choices, size scales and optionally colours into one 64-bit value, byte by
 * byte. Order matters, so callers must add the same parts in the same order to get equal hashes.
 * Size lookups leave colours out.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

// FNV-1a over the parts of rich text that change its pixels or its size.
class TextHash {
  public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value_ ^= c;
            value_ *= 1099511628211ull;
        }
    }
    void Add(float v) {
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        Add(std::string_view(bytes, sizeof bytes));
    }
    // The explicit length of 1 makes the zero byte count.
    void Add(bool v) { Add(std::string_view(v ? "\1" : "\0", 1)); }
    void AddRuns(const TextRun* runs, std::uint32_t count, bool withColors) {
        for (std::uint32_t i = 0; i < count; ++i) {
            Add(runs[i].text);
            Add(runs[i].bold);
            Add(runs[i].display);
            Add(runs[i].sizeScale);
            if (withColors) {
                Add(runs[i].color.r);
                Add(runs[i].color.g);
                Add(runs[i].color.b);
                Add(runs[i].color.a);
            }
            // Ends each run with a byte that valid UTF-8 text cannot contain, separating it from
            // the next run's text.
            Add(std::string_view("\xff", 1));
        }
    }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace engine
