#pragma once

#include <string>

namespace wt {

// The impression record the ad-mediation SDK hands to its revenue-paid callbacks.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0; // US dollars
};

} // namespace wt
