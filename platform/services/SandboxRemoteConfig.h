#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "RemoteConfigService.h"

namespace wt {

// The remote-configuration service in its test mode: no fetch interval, the server's
// values set by the settings file or the driver, and a steerable answer. The server is
// asked when the fetch's latency has passed, so a change of values or outcome made while
// a fetch is in flight reaches that fetch. Owned by a shared_ptr (its answers hold it).
class SandboxRemoteConfig : public RemoteConfigService, public std::enable_shared_from_this<SandboxRemoteConfig> {
public:
    enum class Outcome { Success, Failure, Pending, Canceled };

    struct Options {
        std::map<std::string, std::string> values; // the server's values
        double latencySeconds = 0.25;
        Outcome outcome = Outcome::Success;
        FetchFailureReason failureReason = FetchFailureReason::Error;
        double throttleSeconds = 3600;
    };

    explicit SandboxRemoteConfig(Options options) : options_(std::move(options)) {}
    SandboxRemoteConfig() : SandboxRemoteConfig(Options{}) {}

    // From the settings file's "remoteConfig" object:
    //   {"values": {key: value}, "latencySeconds": s, "outcome": "success|failure|pending|canceled",
    //    "reason": "throttled|error", "throttleSeconds": s}
    // Throws std::invalid_argument naming the bad key.
    static Options OptionsFromJson(const nlohmann::json& settings);
    // Remote values are text: booleans and numbers as written, objects and lists as JSON text.
    static std::map<std::string, std::string> ValuesFromJson(const nlohmann::json& values);
    static Outcome OutcomeFromName(const std::string& name);
    static const char* OutcomeName(Outcome outcome);
    static FetchFailureReason ReasonFromName(const std::string& name);

    // The server's values, listed in key order.
    void SetServerValues(std::map<std::string, std::string> values) {
        options_.values = std::move(values);
        order_.clear();
    }
    // The server's values, listed in the order given.
    void SetListedServerValues(const std::vector<std::pair<std::string, std::string>>& values);
    void SetOutcome(Outcome outcome, FetchFailureReason reason);
    void SetLatency(double seconds);
    const Options& options() const { return options_; }

    std::shared_ptr<ServiceTask> FetchAsync(double cacheExpirationSeconds) override;
    std::shared_ptr<ServiceTask> ActivateAsync() override;
    ConfigInfo info() const override { return info_; }
    std::map<std::string, ConfigValue> GetAll() const override;
    std::vector<std::string> ListedKeys() const override;
    ConfigValue GetValue(std::string_view key) const override;

private:
    void AnswerFetch(ServiceTask& task, double cacheExpirationSeconds);
    bool CacheIsFresh(double cacheExpirationSeconds) const;

    Options options_;
    ConfigInfo info_;
    bool hasFetched_ = false;
    std::vector<std::string> order_; // the server's listing order; keys not in it follow in key order
    std::map<std::string, std::string> fetched_;
    std::vector<std::string> fetchedOrder_;
    bool fetchedIsNew_ = false;
    std::map<std::string, std::string> active_;
    std::vector<std::string> activeOrder_;
};

} // namespace wt
