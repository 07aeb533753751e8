// The settings file as the program reads it at start: any bytes, taken as the JSON object
// whose blocks ("remoteConfig", "deviceProfile", "installedPackages", "analytics",
// "adMediation", "alerts", "nativeAds", "review", "store") choose the sandboxes' behaviour.
// The program's own reader refuses text that is no JSON object or nests too deep
// (std::runtime_error); the services refuse a bad block with std::invalid_argument; any
// other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Settings.h"
#include "engine/Debug.h"
#include "services/ServiceSetup.h"

namespace {

// What was accepted is something the sandboxes can run with.
bool Usable(const wt::ServiceSetup::Choices& c) {
    bool ok = c.remoteConfig.latencySeconds >= 0 && c.remoteConfig.throttleSeconds >= 0 &&
              c.analytics.latencySeconds >= 0 && c.adMediation.initLatencySeconds >= 0 &&
              c.nativeAds.latencySeconds >= 0 && c.nativeAds.revenue >= 0 && c.review.latencySeconds >= 0 &&
              c.store.latencySeconds >= 0;
    for (const auto& [format, options] : c.adMediation.formats)
        ok = ok && options.loadLatencySeconds >= 0 && options.revenue >= 0;
    for (const auto& product : c.store.catalogue) ok = ok && !product.id.empty() && product.price >= 0;
    if (c.deviceProfile.batteryLevel) ok = ok && *c.deviceProfile.batteryLevel <= 1;
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wt::Debug::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    wt::Settings settings;
    try {
        settings = wt::Settings::FromText(text, "fuzz.json");
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (!settings.values().is_object()) std::abort();
    try {
        if (!Usable(wt::ServiceSetup::Read(settings.values()))) std::abort();
    } catch (const std::invalid_argument&) {}
    return 0;
}
