/*
 * Gives a tester control over the sandbox services and a view of the resulting switches. The
 * steering commands parse their JSON completely, then make one call on the sandbox service, so a
 * refused command leaves its state as it was. Refusing turns their parse errors into driver
 * errors, while the reading command takes no input and goes without it.
 */
#include "SwitchesCommands.h"

#include <stdexcept>

#include "RemoteConfig.h"
#include "config/AdConstants.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "services/MachineDeviceQueries.h"
#include "services/SandboxRemoteConfig.h"

namespace wt {
namespace {

using nlohmann::json;

// Read afresh on each call. Since each inner pair starts with a string, nlohmann builds one object
// from the list, not an array of arrays.
json AdConstantValues() {
    using A = AdConstants;
    return {{"isLowEndDevice", A::isLowEndDevice},
            {"limitAds", A::limitAds},
            {"showBannerAd", A::showBannerAd},
            {"showAdaptiveBannerAd", A::showAdaptiveBannerAd},
            {"showNativeBannerAd", A::showNativeBannerAd},
            {"showStaticAd", A::showStaticAd},
            {"showInterstitialAd", A::showInterstitialAd},
            {"showRewardedAd", A::showRewardedAd},
            {"showRewardedInterstitialAd", A::showRewardedInterstitialAd},
            {"showMediationAppOpen", A::showMediationAppOpen},
            {"showSecondaryAppOpen", A::showSecondaryAppOpen},
            {"adDelay", A::adDelay},
            {"AdDelayReward", A::AdDelayReward},
            {"sawRewarded", A::sawRewarded},
            {"resumeFromAds", A::resumeFromAds},
            {"IsAdWasShowing", A::IsAdWasShowing},
            {"firstAppOpenSession", A::firstAppOpenSession},
            {"packageName", A::packageName}};
}

// Steering input from the tester: a bad value is refused, never half applied.
template <class F>
json Refusing(F steer) {
    // Only invalid_argument is translated; other exceptions pass through unchanged. Success
    // answers with an empty object.
    try {
        steer();
    } catch (const std::invalid_argument& e) {
        throw DriverError(e.what());
    }
    return json::object();
}

} // namespace

void AddSwitchesCommands(Driver& driver, std::shared_ptr<SandboxRemoteConfig> remote,
                         std::shared_ptr<MachineDeviceQueries> device) {
    // The commands capture the shared pointers by value, so the services live at least as long as
    // the driver keeps the commands.
    driver.AddCommand("remote.set", [remote](const json& c) {
        return Refusing([&] {
            std::map<std::string, std::string> values = SandboxRemoteConfig::ValuesFromJson(Driver::Arg(c, "values"));
            if (!c.contains("order")) return remote->SetServerValues(std::move(values));
            // The server lists these keys first, in this order; the rest follow in key order.
            const json& order = c["order"];
            if (!order.is_array()) throw std::invalid_argument("\"order\" must be a list of keys of \"values\"");
            // With values a, b, c and order [c], the list becomes c, a, b, c, and the second c
            // changes nothing.
            std::vector<std::pair<std::string, std::string>> listed;
            for (const json& key : order) {
                if (!key.is_string() || !values.contains(key.get<std::string>()))
                    throw std::invalid_argument("\"order\" must be a list of keys of \"values\"");
                listed.emplace_back(key.get<std::string>(), values[key.get<std::string>()]);
            }
            for (const auto& [key, text] : values) listed.emplace_back(key, text); // a key twice keeps its first place
            remote->SetListedServerValues(listed);
        });
    });
    driver.AddCommand("remote.outcome", [remote](const json& c) {
        return Refusing([&] {
            auto outcome = SandboxRemoteConfig::OutcomeFromName(Driver::StringArg(c, "outcome"));
            // A reason that is given gets parsed whatever the outcome is, so an unknown one is
            // refused even beside "success".
            auto reason = c.contains("reason") ? SandboxRemoteConfig::ReasonFromName(Driver::StringArg(c, "reason"))
                                               : FetchFailureReason::Error;
            remote->SetOutcome(outcome, reason);
        });
    });
    driver.AddCommand("device.set", [device](const json& c) {
        return Refusing([&] { device->SetProfile(DeviceProfile::FromJson(Driver::Arg(c, "profile"))); });
    });
    driver.AddCommand("switches", [](const json&) {
        RemoteConfig* switches = RemoteConfig::Instance();
        // Null tells a scene without a RemoteConfig apart from one whose switches are all off.
        return json{{"remoteConfig", switches ? switches->SwitchValues() : json(nullptr)},
                    {"adConstants", AdConstantValues()}};
    });
}

} // namespace wt
