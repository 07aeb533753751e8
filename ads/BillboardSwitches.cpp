#include "BillboardSwitches.h"

#include <string>

#include "engine/Debug.h"

namespace wt {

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
        p.billboard->SetActive(remote->*p.remoteSwitch);
    }
}

} // namespace wt
