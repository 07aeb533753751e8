#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "AnalyticsParameter.h"

namespace wt {

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Denied, Granted };
// Only Available lets the backend be used.
enum class DependencyStatus { Available, Unavailable };

// The analytics backend with its crash reporting. Completions are delivered on the main
// thread in a later frame.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    static std::shared_ptr<AnalyticsBackend> CreateDefault();

    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consents) = 0;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // The default application instance; throws AnalyticsError while the dependencies are missing.
    virtual void OpenDefaultApp() = 0;
    virtual void SetCrashReportingEnabled(bool enabled) = 0;
    // Throws AnalyticsError when the backend refuses the event.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace wt
