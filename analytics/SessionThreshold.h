/*
 * Numbers the session milestones and turns each into its event name, using the number as an index
 * into a table.
 */
#pragma once

#include <array>
#include <string_view>

namespace wt {

// The session milestones; each value's name is its event name.
enum class SessionThreshold {
    Session_1_Minutes = 0,
    Session_2_Minutes = 1,
    Session_3_Minutes = 2,
    Session_4_Minutes = 3,
    Session_5_Minutes = 4,
    Session_10_Minutes = 5,
    Session_15_Minutes = 6,
    Session_20_Minutes = 7,
    Session_25_Minutes = 8,
    Session_30_Minutes = 9,
    Session_35_Minutes = 10,
    Session_40_Minutes = 11,
    Session_45_Minutes = 12,
    Session_50_Minutes = 13,
};

constexpr std::string_view SessionThresholdName(SessionThreshold threshold) {
    // The order must follow the enum's values: Session_10_Minutes is 5 and picks names[5], so a
    // milestone added to one list needs the same place in the other.
    constexpr std::array<std::string_view, 14> names{
        "Session_1_Minutes",  "Session_2_Minutes",  "Session_3_Minutes",  "Session_4_Minutes",  "Session_5_Minutes",
        "Session_10_Minutes", "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes",
        "Session_35_Minutes", "Session_40_Minutes", "Session_45_Minutes", "Session_50_Minutes"};
    auto i = static_cast<std::size_t>(threshold);
    // A number outside 0 to 13 gives an empty view; a negative one becomes a huge index in the
    // cast and fails the same test.
    return i < names.size() ? names[i] : std::string_view();
}

} // namespace wt
