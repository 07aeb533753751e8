/*
 * Applies remote on/off switches to a level's billboards by matching each placement's name to a
 * switch key. A placement that cannot be resolved is logged and skipped, so the others are still
 * set.
 */
#include "BillboardSwitches.h"

#include <string>

#include "engine/Debug.h"

namespace wt {
namespace {

// Returns a pointer to the matching bool member, or null when no switch has that key or its field
// is not a bool.
const bool RemoteConfig::*SwitchNamed(const std::string& name) {
    for (const RemoteConfig::Switch& s : RemoteConfig::switches())
        if (name == s.key)
            if (auto* flag = std::get_if<bool RemoteConfig::*>(&s.field)) return *flag;
    return nullptr;
}

} // namespace

void BillboardSwitches::Start() {
    const RemoteConfig* remote = RemoteConfig::Instance();
    if (!remote) {
        Debug::LogWarning(typeName() + ": no remote switches, the billboards stay as authored");
        return;
    }
    for (const Placement& p : Placements()) {
        if (!p.billboard) {
            Debug::LogError(typeName() + "." + p.name + " is not assigned");
            continue;
        }
        const bool RemoteConfig::*remoteSwitch = SwitchNamed(p.name);
        if (!remoteSwitch) {
            Debug::LogError(typeName() + "." + p.name + " has no remote switch");
            continue;
        }
        // The member pointer is applied to the live settings here, so the value is the one held at
        // Start.
        p.billboard->SetActive(remote->*remoteSwitch);
    }
}

} // namespace wt
