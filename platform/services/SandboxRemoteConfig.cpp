/*
 * Simulates a remote config server whose values pass through three stages: those set on the server
 * side, those last fetched and those active. A successful FetchAsync copies the first to the
 * second, and ActivateAsync copies the second to the third, which is the one the getters read.
 * Each stage carries a key order alongside its values. Fetch results are reported through tasks
 * completed from the main thread queue, with status and times kept in info_.
 */
#include "SandboxRemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "MainThreadQueue.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

using nlohmann::json;

constexpr double kMaxSeconds = 365.0 * 24 * 3600; // a year: longer waits are a typo

// The type is tested before the value is read, so text or null gives this message and not a JSON
// library error. Zero and exactly a year are accepted.
double Seconds(const json& j, const char* key) {
    if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < 0 || j.get<double>() > kMaxSeconds)
        throw std::invalid_argument(std::string("\"") + key + "\" must be a number of seconds from 0 to a year");
    return j.get<double>();
}

// Config values are held as text: true becomes "true", 12 becomes "12" and null becomes empty.
// Strings are returned directly because dump would put quotes around them.
std::string TextOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}

ServiceClock::TimePoint Later(ServiceClock::TimePoint t, double seconds) {
    // The cast is needed because a duration in fractional seconds does not convert implicitly to
    // the clock's whole ticks.
    return t + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

std::shared_ptr<RemoteConfigService> RemoteConfigService::CreateDefault() {
    return std::make_shared<SandboxRemoteConfig>();
}

std::map<std::string, std::string> SandboxRemoteConfig::ValuesFromJson(const json& values) {
    if (!values.is_object()) throw std::invalid_argument("remote values must be a JSON object");
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : values.items()) out[key] = TextOf(value);
    return out;
}

SandboxRemoteConfig::Outcome SandboxRemoteConfig::OutcomeFromName(const std::string& name) {
    if (name == "success") return Outcome::Success;
    if (name == "failure") return Outcome::Failure;
    if (name == "pending") return Outcome::Pending;
    if (name == "canceled") return Outcome::Canceled;
    throw std::invalid_argument("outcome must be \"success\", \"failure\", \"pending\" or \"canceled\"");
}

const char* SandboxRemoteConfig::OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Success: return "success";
    case Outcome::Failure: return "failure";
    case Outcome::Pending: return "pending";
    case Outcome::Canceled: return "canceled";
    }
    return "?";
}

FetchFailureReason SandboxRemoteConfig::ReasonFromName(const std::string& name) {
    if (name == "throttled") return FetchFailureReason::Throttled;
    if (name == "error") return FetchFailureReason::Error;
    throw std::invalid_argument("reason must be \"throttled\" or \"error\"");
}

// Starts from the defaults, not from options in use, so keys left out get default values. The
// first bad key throws and nothing is returned.
SandboxRemoteConfig::Options SandboxRemoteConfig::OptionsFromJson(const json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("\"remoteConfig\" must be a JSON object");
    Options o;
    for (const auto& [key, value] : settings.items()) {
        if (key == "values") {
            o.values = ValuesFromJson(value);
        } else if (key == "latencySeconds") {
            o.latencySeconds = Seconds(value, "latencySeconds");
        } else if (key == "throttleSeconds") {
            o.throttleSeconds = Seconds(value, "throttleSeconds");
        } else if (key == "outcome" || key == "reason") {
            if (!value.is_string()) throw std::invalid_argument("\"" + key + "\" must be text");
            if (key == "outcome")
                o.outcome = OutcomeFromName(value.get<std::string>());
            else
                o.failureReason = ReasonFromName(value.get<std::string>());
        } else {
            throw std::invalid_argument("unknown remoteConfig key \"" + key + "\"");
        }
    }
    return o;
}

// The reason is used only when the outcome is Failure. Fetches already in flight are affected too,
// as they read both when they answer.
void SandboxRemoteConfig::SetOutcome(Outcome outcome, FetchFailureReason reason) {
    options_.outcome = outcome;
    options_.failureReason = reason;
}

// A negative latency is raised to 0, where the settings parser would throw instead.
void SandboxRemoteConfig::SetLatency(double seconds) { options_.latencySeconds = std::max(0.0, seconds); }

std::shared_ptr<ServiceTask> SandboxRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
    auto task = std::make_shared<ServiceTask>();
    info_.lastFetchStatus = LastFetchStatus::Pending;
    std::shared_ptr<SandboxRemoteConfig> self = shared_from_this();
    // A fresh cache answers without the latency. With an expiration of 3600 and a success ten
    // minutes ago the delay is 0; with an expiration of 300 it is the full latency.
    double delay = CacheIsFresh(cacheExpirationSeconds) ? 0.0 : options_.latencySeconds;
    MainThreadQueue::Current().Post(
        delay, [self, task, cacheExpirationSeconds] { self->AnswerFetch(*task, cacheExpirationSeconds); });
    return task;
}

// An expiration of 0 always goes to the server. The end is exclusive: 60 seconds after a fetch at
// 12:00:00, the cache is fresh at 12:00:59 and stale at 12:01:00.
bool SandboxRemoteConfig::CacheIsFresh(double cacheExpirationSeconds) const {
    return hasFetched_ && cacheExpirationSeconds > 0 &&
           ServiceClock::Now() < Later(info_.fetchTime, cacheExpirationSeconds);
}

// Freshness is judged again here, since another fetch may have succeeded, or the cache run out,
// between request and answer.
void SandboxRemoteConfig::AnswerFetch(ServiceTask& task, double cacheExpirationSeconds) {
    RunJournal::Answer("remote.fetch", CacheIsFresh(cacheExpirationSeconds) ? "cached" : OutcomeName(options_.outcome));
    // Comes before the outcome, so a steered failure does not show while the cache is fresh. The
    // fetched values and fetchedIsNew_ are left untouched.
    if (CacheIsFresh(cacheExpirationSeconds)) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        task.Complete();
        return;
    }
    switch (options_.outcome) {
    case Outcome::Success:
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        // Set only on success, so failed, pending or canceled fetches do not prolong the cache.
        info_.fetchTime = ServiceClock::Now();
        // A snapshot: server values changed after this are seen only by a later fetch that reaches
        // the server, and readers see none of it until activation.
        fetched_ = options_.values;
        fetchedOrder_ = order_;
        hasFetched_ = true;
        fetchedIsNew_ = true;
        task.Complete();
        return;
    case Outcome::Failure:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = options_.failureReason;
        if (options_.failureReason == FetchFailureReason::Throttled) {
            // Counted from the answer, not the request: with throttleSeconds at 60, throttling
            // ends a minute after this moment.
            info_.throttledEndTime = Later(ServiceClock::Now(), options_.throttleSeconds);
            task.Fault("The fetch was throttled.");
        } else {
            task.Fault("The fetch failed.");
        }
        return;
    case Outcome::Pending:
        // An earlier fetch is still in flight: this one ends, the status stays pending.
        info_.lastFetchStatus = LastFetchStatus::Pending;
        task.Complete();
        return;
    case Outcome::Canceled:
        // Called off before the server answered (the app went away): a failure without a reason.
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        task.Cancel();
        return;
    }
}

std::shared_ptr<ServiceTask> SandboxRemoteConfig::ActivateAsync() {
    auto task = std::make_shared<ServiceTask>();
    // The switch reads run right after the request, before its report: activation
    // takes effect now, as on the phones, and only the report comes later.
    if (fetchedIsNew_) {
        // Replaces the whole set, so a key no longer on the server disappears from the active
        // values as well.
        active_ = fetched_;
        activeOrder_ = fetchedOrder_;
    }
    // Activating again without a new fetch changes nothing, yet its task still completes.
    fetchedIsNew_ = false;
    MainThreadQueue::Current().Post(0, [task] { task->Complete(); });
    return task;
}

// Replaces all server values and remembers the order in which they were listed, which the map
// alone would lose. Active values do not change until the next fetch and activation.
void SandboxRemoteConfig::SetListedServerValues(const std::vector<std::pair<std::string, std::string>>& values) {
    options_.values.clear();
    order_.clear();
    for (const auto& [key, text] : values) {
        // True only for a key not seen before. Listing a=1, b=2, a=3 leaves a at 3 and the order
        // a, b: the last text wins, the first position stays.
        if (options_.values.insert_or_assign(key, text).second) order_.push_back(key);
    }
}

std::vector<std::string> SandboxRemoteConfig::ListedKeys() const {
    std::vector<std::string> keys;
    // The order list may name keys that are not in the active values; those are left out.
    for (const std::string& key : activeOrder_)
        if (active_.contains(key)) keys.push_back(key);
    // Keys without a listed position follow in the map's order. With the order b, a and active
    // keys a, b, c, the result is b, a, c.
    for (const auto& [key, text] : active_)
        if (std::find(activeOrder_.begin(), activeOrder_.end(), key) == activeOrder_.end()) keys.push_back(key);
    return keys;
}

std::map<std::string, ConfigValue> SandboxRemoteConfig::GetAll() const {
    std::map<std::string, ConfigValue> out;
    for (const auto& [key, text] : active_) out.emplace(key, ConfigValue(text, ConfigValue::Source::Remote));
    return out;
}

ConfigValue SandboxRemoteConfig::GetValue(std::string_view key) const {
    auto it = active_.find(std::string(key));
    // A missing key gives a default-built value. A key whose text is empty is still found and
    // marked as remote.
    if (it == active_.end()) return {};
    return ConfigValue(it->second, ConfigValue::Source::Remote);
}

} // namespace wt
