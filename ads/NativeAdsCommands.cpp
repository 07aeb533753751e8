/*
 * Lets the driver change and inspect the native-ad sandbox and look at single holders. The set and
 * state commands share one sandbox, while the holder command finds its object by path on each
 * call. Bad input is reported as a DriverError.
 */
#include "NativeAdsCommands.h"

#include <stdexcept>

#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "engine/GameObject.h"
#include "services/NativeAdHolder.h"
#include "services/SandboxNativeAds.h"

namespace wt {
namespace {

using nlohmann::json;

json HolderJson(const NativeAdHolder& holder) {
    // Stays JSON null when the holder has no advert, so the reply has the "advert" key either way.
    json advert = nullptr;
    if (const auto& ad = holder.advert())
        advert = {{"title", ad->title}, {"icon", ad->iconSprite}, {"picture", ad->pictureSprite}};
    return {{"adTag", holder.adTag},   {"active", holder.isActiveAndEnabled()},
            {"armed", holder.armed()}, {"fetching", holder.fetching()},
            {"advert", advert},        {"impressions", holder.impressions()}};
}

} // namespace

void AddNativeAdsCommands(Driver& driver, std::shared_ptr<SandboxNativeAds> ads) {
    // The handler's copy of the shared pointer keeps the sandbox alive as long as the command
    // exists.
    driver.AddCommand("nativeads.set", [ads](const json& c) {
        try {
            SandboxNativeAds::ApplyJson(ads->options(), c);
        } catch (const std::invalid_argument& e) {
            // Turns the sandbox's complaint into the driver's own error type and keeps its text.
            throw DriverError(e.what());
        }
        return json::object();
    });
    driver.AddCommand("nativeads.state", [ads](const json&) { return ads->StateJson(); });
    driver.AddCommand("nativeads.holder", [](const json& c) {
        GameObject& object = Driver::ObjectAt(Driver::StringArg(c, "path"));
        const NativeAdHolder* holder = object.GetComponent<NativeAdHolder>();
        if (!holder) throw DriverError("'" + object.path() + "' has no NativeAdHolder");
        return HolderJson(*holder);
    });
}

} // namespace wt
