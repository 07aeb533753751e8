/*
 * Gives the callers of a remote configuration service their common handling of a fetch:
 * CompleteFetch logs how the task ended and runs the caller's own status handling, for which
 * LogUnsuccessfulFetch has the log lines. ActivateAndReport and ListedKeys build on the virtual
 * calls that each service supplies.
 */
#include "RemoteConfigService.h"

#include <exception>

#include "ServiceClock.h"
#include "Services.h"
#include "engine/Debug.h"

namespace wt {

void RemoteConfigService::LogFetchOutcome(const ServiceTask& task) {
    // Canceled and faulted are tested first, so such a task is not logged as a success even if it
    // also counts as completed.
    if (task.IsCanceled())
        Debug::Log("Fetch canceled.");
    else if (task.IsFaulted())
        Debug::Log("Fetch encountered an error.");
    else if (task.IsCompleted())
        Debug::Log("Fetch completed successfully!");
}

void RemoteConfigService::CompleteFetch(const ServiceTask& task, const std::function<void()>& handleStatus) {
    try {
        LogFetchOutcome(task);
        // Runs whatever the outcome was, so the handler must check the status itself.
        handleStatus();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void RemoteConfigService::LogUnsuccessfulFetch(const ConfigInfo& info) {
    // Pending wins over a failure reason.
    if (info.lastFetchStatus == LastFetchStatus::Pending)
        Debug::Log("Latest Fetch call still pending.");
    else if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Debug::Log("Fetch throttled until " + ServiceClock::Format(info.throttledEndTime));
    else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Debug::Log("Fetch failed for unknown reason");
}

void RemoteConfigService::ActivateAndReport() {
    // The installed service answers at completion time: this one may have been replaced by then.
    ActivateAsync()->ContinueWith([](const ServiceTask&) {
        Debug::Log("Remote data loaded and ready (last fetch time " +
                   ServiceClock::Format(Services::Get<RemoteConfigService>().info().fetchTime) + ").");
    });
}

// GetAll returns a std::map, so this default order is by key.
std::vector<std::string> RemoteConfigService::ListedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : GetAll()) keys.push_back(key);
    return keys;
}

} // namespace wt
