/*
 * Ties three component classes to the text names the registry knows them by; the text must stay
 * stable for content that uses it.
 */
#include "AnalyticsTypes.h"

#include "AttributionSdkInitializer.h"
#include "QBAnalysisManager.h"
#include "QBSessionAnalyticsManager.h"
#include "engine/Registry.h"

namespace wt {

void RegisterAnalyticsTypes() {
    Registry::Register<QBAnalysisManager>("QBAnalysisManager");
    Registry::Register<QBSessionAnalyticsManager>("QBSessionAnalyticsManager");
    Registry::Register<AttributionSdkInitializer>("AttributionSdkInitializer");
}

} // namespace wt
