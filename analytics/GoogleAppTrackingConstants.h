#pragma once

namespace wt {

// Whether the app-tracking notice has been shown, kept in the preference store under
// "GoogleAppTracking" (1: shown, 0 or absent: not yet). No instances.
class GoogleAppTrackingConstants {
public:
    GoogleAppTrackingConstants() = delete;

    static constexpr const char* kKey = "GoogleAppTracking";

    static void setAppTracking(bool target);
    static bool hasShownGpAppTrackiing();
};

} // namespace wt
