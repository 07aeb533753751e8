/*
 * Sends a named event in a fixed order: the gate, the optional log line, then the backend, whose
 * exceptions end as an error log and a false result.
 */
#include "AnalyticsRoute.h"

#include <exception>

#include "QBAnalysisManager.h"
#include "engine/Debug.h"
#include "services/AnalyticsBackend.h"
#include "services/Services.h"

namespace wt {

// The flag is read at each call, so gated events start to pass as soon as the manager sets it.
bool AnalyticsRoute::Passes(Gate gate) {
    if (gate == Gate::Open) return true;
    const QBAnalysisManager* manager = QBAnalysisManager::Instance();
    return manager && manager->sendAnalytics;
}

bool AnalyticsRoute::Send(Gate gate, const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                          const std::string& logLine) {
    if (!Passes(gate)) return false;
    // Written before the send, so the line appears even when the backend then throws.
    if (!logLine.empty()) Debug::Log(logLine);
    try {
        Services::Get<AnalyticsBackend>().LogEvent(name, parameters);
    } catch (const std::exception& e) {
        // An outside failure, often inside an SDK callback: logged, never thrown across the frame.
        Debug::LogError(e.what());
        return false;
    }
    return true;
}

} // namespace wt
