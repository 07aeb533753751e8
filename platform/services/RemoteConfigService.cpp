#include "RemoteConfigService.h"

#include "ServiceClock.h"
#include "Services.h"
#include "engine/Debug.h"

namespace wt {

void RemoteConfigService::LogFetchOutcome(const ServiceTask& task) {
    if (task.IsCanceled())
        Debug::Log("Fetch canceled.");
    else if (task.IsFaulted())
        Debug::Log("Fetch encountered an error.");
    else if (task.IsCompleted())
        Debug::Log("Fetch completed successfully!");
}

void RemoteConfigService::ActivateAndReport() {
    // The installed service answers at completion time: this one may have been replaced by then.
    ActivateAsync()->ContinueWith([](const ServiceTask&) {
        Debug::Log("Remote data loaded and ready (last fetch time " +
                   ServiceClock::Format(Services::Get<RemoteConfigService>().info().fetchTime) + ").");
    });
}

} // namespace wt
