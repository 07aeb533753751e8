#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigInfo.h"
#include "ConfigValue.h"
#include "ServiceTask.h"
#include "engine/Ref.h"

namespace wt {

// The remote-configuration service: fetched values become visible to reads once activated.
// Completions are delivered on the main thread in a later frame.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    static std::shared_ptr<RemoteConfigService> CreateDefault();
    // The log lines every fetch caller writes for a finished fetch task.
    static void LogFetchOutcome(const ServiceTask& task);
    // The outcome lines, then the caller's status handling; an exception there is logged.
    static void CompleteFetch(const ServiceTask& task, const std::function<void()>& handleStatus);
    // The lines for a last fetch that failed or is still pending.
    static void LogUnsuccessfulFetch(const ConfigInfo& info);
    // A fetch whose completion goes to owner's handler while the owner lives (it may be gone
    // by the time the service answers); the returned task ends after the handler.
    template <class T>
    std::shared_ptr<ServiceTask> FetchFor(T* owner, void (T::*complete)(const ServiceTask&)) {
        auto done = std::make_shared<ServiceTask>();
        FetchAsync(0)->ContinueWith([self = Ref<T>(owner), complete, done](const ServiceTask& task) {
            if (T* live = self.get()) (live->*complete)(task);
            done->Complete();
        });
        return done;
    }
    // Activates the fetched values and logs when they are ready.
    void ActivateAndReport();

    // Asks the server unless the last successful fetch is younger than the expiry.
    virtual std::shared_ptr<ServiceTask> FetchAsync(double cacheExpirationSeconds) = 0;
    // Makes the fetched values the active ones; the reads see them at once.
    virtual std::shared_ptr<ServiceTask> ActivateAsync() = 0;
    virtual ConfigInfo info() const = 0;
    // Every activated value by key.
    virtual std::map<std::string, ConfigValue> GetAll() const = 0;
    // The activated keys in the order the service lists them (a phone SDK keeps its server's order).
    virtual std::vector<std::string> ListedKeys() const;
    // The activated value, or a Static one when the key is unknown.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

} // namespace wt
