/*
 * Hands the rate-us panel to RemoteConfig on waking, so RemoteConfig must exist by then; otherwise
 * only a warning is logged.
 */
#include "RateUsPanelLink.h"

#include "config/RemoteConfig.h"
#include "engine/Debug.h"

namespace wt {

void RateUsPanelLink::Describe(TypeBuilder<RateUsPanelLink>& t) {
    t.Field("rateUsPanel", &RateUsPanelLink::rateUsPanel);
}

void RateUsPanelLink::Awake() {
    RemoteConfig* remote = RemoteConfig::Instance();
    if (!remote) return Debug::LogWarning("RateUsPanelLink: no RemoteConfig, so the rate-us panel never opens");
    remote->rateUS = rateUsPanel;
}

} // namespace wt
