#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace varmok {

// The middle value (the upper of the two for an even count); 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace varmok
