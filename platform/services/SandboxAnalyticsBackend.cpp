/*
 * Plays the analytics backend without a network: it answers the dependency check through the
 * main-thread queue and passes events to the analytics record. OpenDefaultApp succeeds only after
 * a check has finished with Available, so callers wait for the callback first. Events do not
 * depend on that order; only a failure text that has been set refuses them.
 */
#include "SandboxAnalyticsBackend.h"

#include <cmath>
#include <stdexcept>

#include "AnalyticsError.h"
#include "AnalyticsRecord.h"
#include "MainThreadQueue.h"
#include "Services.h"

namespace wt {
namespace {

constexpr double kMaxLatency = 3600; // an hour: a longer check is a typo

// Visiting the variant keeps the held type, so a number reaches the record as a JSON number and
// not as text.
nlohmann::json ValueJson(const AnalyticsParameter::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

} // namespace

// make_shared is needed, not just handy: the dependency check calls shared_from_this, which throws
// when no shared_ptr owns the object.
std::shared_ptr<AnalyticsBackend> AnalyticsBackend::CreateDefault() {
    return std::make_shared<SandboxAnalyticsBackend>(AnalyticsRecord::Shared(), SandboxAnalyticsBackend::Options{});
}

SandboxAnalyticsBackend::SandboxAnalyticsBackend(std::shared_ptr<AnalyticsRecord> record, Options options)
    : record_(std::move(record)), options_(options) {}

DependencyStatus SandboxAnalyticsBackend::StatusFromName(const std::string& name) {
    if (name == "available") return DependencyStatus::Available;
    if (name == "unavailable") return DependencyStatus::Unavailable;
    throw std::invalid_argument("status must be \"available\" or \"unavailable\"");
}

const char* SandboxAnalyticsBackend::StatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "available" : "unavailable";
}

SandboxAnalyticsBackend::Options SandboxAnalyticsBackend::OptionsFromJson(const nlohmann::json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("\"analytics\" must be a JSON object");
    Options o;
    for (const auto& [key, value] : settings.items()) {
        if (key == "dependencies") {
            if (!value.is_string()) throw std::invalid_argument("\"dependencies\" must be text");
            o.dependencies = StatusFromName(value.get<std::string>());
        } else if (key == "latencySeconds") {
            // is_number goes first because get throws nlohmann's own exception on text. NaN needs
            // the isfinite test, since it would pass both range comparisons. 0 and 3600 are
            // accepted.
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
                value.get<double>() > kMaxLatency)
                throw std::invalid_argument("\"latencySeconds\" must be a number of seconds from 0 to an hour");
            o.latencySeconds = value.get<double>();
        } else {
            throw std::invalid_argument("unknown analytics key \"" + key + "\"");
        }
    }
    return o;
}

void SandboxAnalyticsBackend::SetConsent(const std::map<ConsentType, ConsentStatus>& consents) {
    ++consentCalls_;
    // Merges into what is kept: a type missing from this call keeps its earlier status.
    for (const auto& [type, status] : consents) consents_[type] = status;
}

void SandboxAnalyticsBackend::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++dependencyChecks_;
    std::shared_ptr<SandboxAnalyticsBackend> self = shared_from_this();
    // The answer is the one chosen when the check ends, as with a phone that installs an update meanwhile.
    MainThreadQueue::Current().Post(options_.latencySeconds, [self, done = std::move(done)] {
        // Stored before the callback runs, so that done may call OpenDefaultApp directly. The
        // captured self keeps the backend alive until then.
        self->lastAnswer_ = self->options_.dependencies;
        done(*self->lastAnswer_);
    });
}

void SandboxAnalyticsBackend::OpenDefaultApp() {
    // Before the first answer the optional is empty, which also compares unequal to Available, so
    // opening too early throws as well.
    if (lastAnswer_ != DependencyStatus::Available)
        throw AnalyticsError("The analytics backend's dependencies are not available.");
    defaultAppOpened_ = true;
}

void SandboxAnalyticsBackend::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!eventFailure_.empty()) throw AnalyticsError(eventFailure_);
    nlohmann::json pairs = nlohmann::json::array();
    // Each parameter becomes a two-element array such as ["level", 3]. Unlike an object, the outer
    // array keeps order and repeated names, and an event without parameters records [] and not
    // null.
    for (const AnalyticsParameter& p : parameters) pairs.push_back({p.name, ValueJson(p.value)});
    record_->Append(kServiceName, std::string(name), std::move(pairs));
}

} // namespace wt
