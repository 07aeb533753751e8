/*
 * Turns JSON settings into sandbox advert options, checking types and ranges on the way.
 * OptionsFromJson walks the settings object and hands each format's value to ApplyFormatJson,
 * which can also be used alone on options already in force. Keys that are absent keep the value
 * the options had before.
 */
#include <stdexcept>

#include "SandboxAdMediation.h"

namespace wt {
namespace {

// The type test comes as a member pointer and runs before get, whose own failure is a nlohmann
// exception that a catch of std::invalid_argument would miss.
template <class T>
T Read(const nlohmann::json& j, const char* key, bool (nlohmann::json::*is)() const noexcept, const char* what) {
    const nlohmann::json& v = j.at(key);
    if (!(v.*is)()) throw std::invalid_argument(std::string("\"") + key + "\" must be " + what);
    return v.get<T>();
}

} // namespace

SandboxAdMediation::RewardTiming SandboxAdMediation::RewardTimingFromName(const std::string& name) {
    if (name == "before") return RewardTiming::BeforeClose;
    if (name == "after") return RewardTiming::AfterClose;
    if (name == "never") return RewardTiming::Never;
    throw std::invalid_argument("\"reward\" must be before, after or never");
}

void SandboxAdMediation::ApplyFormatJson(FormatOptions& options, const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("format knobs must be an object");
    FormatOptions o = options; // all or nothing
    using J = nlohmann::json;
    // Only closeAfterSeconds accepts null, stored as -1: wait for Close. "format" and "cmd" are
    // skipped, so an object carrying them beside the knobs can be passed whole.
    for (const auto& [key, value] : j.items()) {
        if (key == "fill")
            o.fill = Read<bool>(j, "fill", &J::is_boolean, "true or false");
        else if (key == "error")
            o.loadError = AdErrorCodeFromName(Read<std::string>(j, "error", &J::is_string, "a code name"));
        else if (key == "latencySeconds")
            o.loadLatencySeconds = Read<double>(j, "latencySeconds", &J::is_number, "a number");
        else if (key == "displayFails")
            o.displayFails = Read<bool>(j, "displayFails", &J::is_boolean, "true or false");
        else if (key == "displayError")
            o.displayError = AdErrorCodeFromName(Read<std::string>(j, "displayError", &J::is_string, "a code name"));
        else if (key == "reward")
            o.reward = RewardTimingFromName(Read<std::string>(j, "reward", &J::is_string, "a name"));
        else if (key == "closeAfterSeconds")
            o.closeAfterSeconds =
                value.is_null() ? -1 : Read<double>(j, "closeAfterSeconds", &J::is_number, "a number");
        else if (key == "revenue")
            o.revenue = Read<double>(j, "revenue", &J::is_number, "a number");
        else if (key == "network")
            o.network = Read<std::string>(j, "network", &J::is_string, "a name");
        else if (key != "format" && key != "cmd")
            throw std::invalid_argument("unknown advert knob \"" + key + "\"");
    }
    // Checked on the copy after the loop, so a throw leaves the caller's options untouched.
    // closeAfterSeconds is left out because a negative value has a meaning there.
    if (o.loadLatencySeconds < 0 || o.revenue < 0)
        throw std::invalid_argument("\"latencySeconds\" and \"revenue\" cannot be negative");
    options = o;
}

SandboxAdMediation::Options SandboxAdMediation::OptionsFromJson(const nlohmann::json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("must be an object");
    Options out;
    for (const auto& [key, value] : settings.items()) {
        if (key == "initLatencySeconds") {
            if (!value.is_number() || value.get<double>() < 0)
                throw std::invalid_argument("\"initLatencySeconds\" must be a number of seconds");
            out.initLatencySeconds = value.get<double>();
            continue;
        }
        try {
            // The index creates the entry with default knobs, so {"fill": false} still leaves a
            // latency of 0.5 seconds.
            ApplyFormatJson(out.formats[AdFormatFromName(key)], value);
        } catch (const std::invalid_argument& e) {
            // Puts the format's key in front, since the inner message names only the knob:
            // "reward" alone would not tell which format is wrong.
            throw std::invalid_argument("\"" + key + "\": " + e.what());
        }
    }
    return out;
}

} // namespace wt
