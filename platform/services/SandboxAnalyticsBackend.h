#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AnalyticsBackend.h"

namespace wt {

class AnalyticsRecord;

// The analytics backend in its test mode: the dependency check answers what the settings
// file or the driver chose, after a latency; consents and the crash-reporting switch are
// kept; every event goes to the shared analytics record as service "analytics_backend".
// Owned by a shared_ptr (its answers hold it).
class SandboxAnalyticsBackend : public AnalyticsBackend, public std::enable_shared_from_this<SandboxAnalyticsBackend> {
public:
    static constexpr const char* kServiceName = "analytics_backend";

    struct Options {
        DependencyStatus dependencies = DependencyStatus::Available;
        double latencySeconds = 0.1;
    };

    SandboxAnalyticsBackend(std::shared_ptr<AnalyticsRecord> record, Options options);

    // From the settings file's "analytics" object: {"dependencies": "available|unavailable",
    // "latencySeconds": s}. Throws std::invalid_argument naming the bad key.
    static Options OptionsFromJson(const nlohmann::json& settings);
    static DependencyStatus StatusFromName(const std::string& name);
    static const char* StatusName(DependencyStatus status);

    // The answer of the next dependency check.
    void SetDependencyStatus(DependencyStatus status) { options_.dependencies = status; }
    // Every later event is refused with this error text; empty: accepted again.
    void SetEventFailure(std::string error) { eventFailure_ = std::move(error); }

    const std::map<ConsentType, ConsentStatus>& consents() const { return consents_; }
    int consentCalls() const { return consentCalls_; }
    int dependencyChecks() const { return dependencyChecks_; }
    std::optional<bool> crashReportingEnabled() const { return crashReporting_; }
    bool defaultAppOpened() const { return defaultAppOpened_; }

    void SetConsent(const std::map<ConsentType, ConsentStatus>& consents) override;
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void OpenDefaultApp() override;
    void SetCrashReportingEnabled(bool enabled) override { crashReporting_ = enabled; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::shared_ptr<AnalyticsRecord> record_;
    Options options_;
    std::string eventFailure_;
    std::map<ConsentType, ConsentStatus> consents_;
    int consentCalls_ = 0;
    int dependencyChecks_ = 0;
    std::optional<DependencyStatus> lastAnswer_;
    std::optional<bool> crashReporting_;
    bool defaultAppOpened_ = false;
};

} // namespace wt
