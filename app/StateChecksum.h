#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wt {

// The state a replay compares once a second, as name=value fields without spaces: the active
// scene, the game clock, the jeep's and the active camera's poses (exact floats), and hashes of
// the preferences (GameData), the reward registry and the ad controller's state.
class StateChecksum {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static Fields Take();
    // "jeep=... camera=..."
    static std::string Format(const Fields& fields);
    // The fields of a formatted line; empty for one that holds none.
    static Fields Parse(const std::string& text);
};

} // namespace wt
