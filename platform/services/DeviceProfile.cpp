/*
 * Reads a device profile from JSON and writes it back. FromJson hands each key to a checker for
 * its type, and any fault ends in std::invalid_argument, so a caller never gets a half-read
 * profile. Fields that were not named stay unset in both directions, which keeps "not overridden"
 * apart from a real value such as 0 or an empty list.
 */
#include "DeviceProfile.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace wt {
namespace {

using nlohmann::json;

[[noreturn]] void Bad(const std::string& key, const char* expected) {
    throw std::invalid_argument("device profile \"" + key + "\" must be " + expected);
}

std::string Text(const json& v, const std::string& key) {
    if (!v.is_string()) Bad(key, "text");
    return v.get<std::string>();
}

int Megabytes(const json& v, const std::string& key) {
    // Only integer JSON numbers pass, so 1024 is taken and 1024.0 refused. The upper limit keeps
    // the cast to int exact.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > std::numeric_limits<int>::max())
        Bad(key, "a whole number of megabytes");
    return static_cast<int>(v.get<long long>());
}

float Battery(const json& v, const std::string& key) {
    // NaN would slip through both comparisons, hence the isfinite test.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() > 1.0 || v.get<double>() < -1.0)
        Bad(key, "a fraction from 0 to 1, or negative for unknown");
    return v.get<float>();
}

std::vector<std::string> Names(const json& v, const std::string& key) {
    if (!v.is_array()) Bad(key, "a list of package names");
    std::vector<std::string> out;
    // Elements are checked under the list's own key, so a number in the list is reported against
    // "installedPackages".
    for (const auto& e : v) out.push_back(Text(e, key));
    return out;
}

} // namespace

DeviceProfile DeviceProfile::FromJson(const json& j) {
    DeviceProfile p;
    if (j.is_null()) return p;
    if (!j.is_object()) throw std::invalid_argument("a device profile must be a JSON object");
    for (const auto& [key, v] : j.items()) {
        if (key == "operatingSystem") {
            p.operatingSystem = Text(v, key);
        } else if (key == "deviceModel") {
            p.deviceModel = Text(v, key);
        } else if (key == "systemMemorySize") {
            p.systemMemorySize = Megabytes(v, key);
        } else if (key == "graphicsMemorySize") {
            p.graphicsMemorySize = Megabytes(v, key);
        } else if (key == "batteryLevel") {
            p.batteryLevel = Battery(v, key);
        } else if (key == "internetReachability") {
            p.internetReachability = NetworkReachabilityFromName(Text(v, key));
            // An unknown name leaves the field empty, which is told apart here from a key that was
            // not given.
            if (!p.internetReachability)
                Bad(key, "NotReachable, ReachableViaCarrierDataNetwork or ReachableViaLocalAreaNetwork");
        } else if (key == "installedPackages") {
            p.installedPackages = Names(v, key);
        } else {
            // Refusing unknown keys shows up a misspelling, which would otherwise leave the
            // machine's own value in use unnoticed.
            throw std::invalid_argument("unknown device profile key \"" + key + "\"");
        }
    }
    return p;
}

json DeviceProfile::ToJson() const {
    json j = json::object();
    // Unset fields are left out rather than written as null, which FromJson would refuse.
    if (operatingSystem) j["operatingSystem"] = *operatingSystem;
    if (deviceModel) j["deviceModel"] = *deviceModel;
    if (systemMemorySize) j["systemMemorySize"] = *systemMemorySize;
    if (graphicsMemorySize) j["graphicsMemorySize"] = *graphicsMemorySize;
    if (batteryLevel) j["batteryLevel"] = *batteryLevel;
    if (internetReachability) j["internetReachability"] = NetworkReachabilityName(*internetReachability);
    if (installedPackages) j["installedPackages"] = *installedPackages;
    return j;
}

} // namespace wt
