// A remote-config payload as the settings file or the driver hands it over: any bytes,
// read as the "remoteConfig" object and then every value as each type the switches use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonNesting.h"
#include "services/ConfigValue.h"
#include "services/RemoteValueError.h"
#include "services/SandboxRemoteConfig.h"

namespace {

// Reads one value every way; what reads must read the same again from its own text.
void ReadEveryWay(const std::string& text) {
    const wt::ConfigValue value(text, wt::ConfigValue::Source::Remote);
    try {
        const bool flag = value.BooleanValue();
        if (wt::ConfigValue(flag ? "true" : "false", wt::ConfigValue::Source::Remote).BooleanValue() != flag)
            std::abort();
    } catch (const wt::RemoteValueError&) {}
    try {
        const std::int64_t whole = value.LongValue();
        if (wt::ConfigValue(std::to_string(whole), wt::ConfigValue::Source::Remote).LongValue() != whole) std::abort();
    } catch (const wt::RemoteValueError&) {}
    try {
        if (!std::isfinite(value.DoubleValue())) std::abort();
    } catch (const wt::RemoteValueError&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadEveryWay(text);
    // Both ways in (the settings file, the driver) refuse deeper text before parsing it.
    if (wt::JsonNesting::DeeperThan(text, wt::JsonNesting::kOutsideInputDepth)) return 0;
    const nlohmann::json payload = nlohmann::json::parse(text, nullptr, false);
    if (payload.is_discarded()) return 0;
    try {
        for (const auto& [key, value] : wt::SandboxRemoteConfig::OptionsFromJson(payload).values) ReadEveryWay(value);
    } catch (const std::invalid_argument&) {}
    return 0;
}
