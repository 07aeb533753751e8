#pragma once

#include <algorithm>
#include <vector>

namespace wt {

// The middle of the runs (the upper middle of an even count); 0 without runs.
inline double Median(std::vector<double> runs) {
    if (runs.empty()) return 0;
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

} // namespace wt
