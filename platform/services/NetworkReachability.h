/*
 * Converts reachability values to text names and back, with the name function as the single source
 * of the texts.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wt {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

inline const char* NetworkReachabilityName(NetworkReachability r) {
    switch (r) {
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    // A number outside the enum, cast to it, also reads as NotReachable.
    default: return "NotReachable";
    }
}

inline std::optional<NetworkReachability> NetworkReachabilityFromName(std::string_view name) {
    // A value left out of this list would have a name that cannot be read back.
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork})
        if (name == NetworkReachabilityName(r)) return r;
    // The match is exact, case included.
    return std::nullopt;
}

} // namespace wt
