/*
 * Lets the driver switch the sandbox's network state by name. The name is parsed first, then set,
 * and the reply gives the name of the resulting state.
 */
#include "NetworkCommands.h"

#include <string>

#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "services/SandboxNetworkReachability.h"

namespace wt {
namespace {

using nlohmann::json;

// Matches exactly and in lower case: "lan" is accepted, "LAN" throws.
NetworkReachability ReachabilityArg(const json& c) {
    const std::string name = Driver::StringArg(c, "reachability");
    if (name == "none") return NetworkReachability::NotReachable;
    if (name == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (name == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    throw DriverError("\"reachability\" must be none, carrier or lan, not \"" + name + "\"");
}

} // namespace

void AddNetworkCommands(Driver& driver) {
    driver.AddCommand("network", [](const json& c) {
        // Parsed before the sandbox is touched, so a bad name leaves the network as it was.
        NetworkReachability reachability = ReachabilityArg(c);
        SandboxNetworkReachability::Installed()->Set(reachability);
        return json{{"reachability", NetworkReachabilityName(reachability)}};
    });
}

} // namespace wt
