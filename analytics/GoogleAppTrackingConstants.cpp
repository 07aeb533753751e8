/*
 * Keeps a yes-or-no flag as an integer preference and saves at once, without waiting for a later
 * save.
 */
#include "GoogleAppTrackingConstants.h"

#include "engine/PlayerPrefs.h"

namespace wt {

void GoogleAppTrackingConstants::setAppTracking(bool target) {
    PlayerPrefs::SetInt(kKey, target ? 1 : 0);
    PlayerPrefs::Save();
}

// Only the exact value 1 counts as shown.
bool GoogleAppTrackingConstants::hasShownGpAppTrackiing() { return PlayerPrefs::GetInt(kKey, 0) == 1; }

} // namespace wt
