#include "server/CommitCost.h"

#include <algorithm>
#include <vector>

namespace wagtide::server {
namespace {

double Median(std::vector<double>& values) {
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

void CommitCost::Add(std::size_t uploads, double micros) {
    sizes_[next_] = static_cast<double>(uploads);
    times_[next_] = micros;
    next_ = (next_ + 1) % kRecent;
    count_ = std::min(count_ + 1, kRecent);
    Estimate();
}

void CommitCost::Estimate() {
    if (count_ < 8) return;
    const double largest = *std::max_element(sizes_.begin(), sizes_.begin() + count_);
    // Sizes closer than this tell too little of the slope.
    const double apart = std::max(2.0, largest / 8);
    std::vector<double> slopes;
    slopes.reserve(count_ * (count_ - 1) / 2);
    for (std::size_t i = 0; i < count_; ++i)
        for (std::size_t j = i + 1; j < count_; ++j) {
            const double sizes = sizes_[j] - sizes_[i];
            if (sizes >= apart || sizes <= -apart)
                slopes.push_back((times_[j] - times_[i]) / sizes);
        }
    // At least a quarter of the pairs must differ enough.
    alike_ = slopes.size() * 4 < count_ * (count_ - 1) / 2;
    if (alike_) return;
    const double perUpload = std::max(0.0, Median(slopes));
    std::vector<double> rest(count_);
    for (std::size_t i = 0; i < count_; ++i) rest[i] = times_[i] - perUpload * sizes_[i];
    fixed_ = std::max(0.0, Median(rest));
}

}  // namespace wagtide::server
