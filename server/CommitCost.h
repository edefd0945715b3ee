#pragma once

#include <array>
#include <cstddef>

namespace wagtide::server {

// What a commit costs beyond its uploads' own share (the log's sync, mostly), told apart from
// the share each upload adds by the recent commits' sizes and times: the median slope over
// every pair of commits of different sizes, then the median of what is left of each commit.
// Medians, so that the commits that also checkpoint the log or meet a slow disk do not sway it.
class CommitCost {
  public:
    // Before there is anything to tell it from.
    static constexpr double kUnknownMicros = 1000;

    void Add(std::size_t uploads, double micros);
    // The commit's fixed cost in microseconds.
    double FixedMicros() const { return fixed_; }
    // The recent commits are all of about one size, so the fixed cost cannot be told from them
    // (and a smaller commit would tell it).
    bool SizesAlike() const { return alike_; }

  private:
    void Estimate();

    static constexpr std::size_t kRecent = 32;
    std::array<double, kRecent> sizes_{};
    std::array<double, kRecent> times_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    double fixed_ = kUnknownMicros;
    bool alike_ = true;
};

}  // namespace wagtide::server
