/*
 * Checks which network state the sandbox reports: the one chosen with Set, or else that of the
 * installed DeviceQueries, whose answer is kept for a second. The single test swaps device
 * profiles and steps time to tell a kept answer from a fresh one.
 */
#include "services/SandboxNetworkReachability.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/MachineDeviceQueries.h"

namespace wt {
namespace {

using SandboxNetworkReachabilityTest = ServicesWorld;

TEST_F(SandboxNetworkReachabilityTest, TheChosenNetworkWinsElseTheDevicesReadOnceASecond) {
    auto device = std::make_shared<MachineDeviceQueries>(dataDir() / "no-machine");
    Services::Install<DeviceQueries>(device);
    DeviceProfile profile;
    profile.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    device->SetProfile(profile);
    SandboxNetworkReachability& network = *SandboxNetworkReachability::Installed();
    EXPECT_EQ(&Services::Get<NetworkReachabilityService>(), &network);
    // This read at time 0 is the one that is kept: the profile set next stays unseen at 0.5 s and
    // shows at 1.0 s.
    EXPECT_EQ(network.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    profile.internetReachability = NetworkReachability::NotReachable;
    device->SetProfile(profile);
    StepSeconds(0.5);
    EXPECT_EQ(network.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(0.5);
    EXPECT_EQ(network.internetReachability(), NetworkReachability::NotReachable);

    network.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(network.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // An empty choice hands the answer back to the device, whose last profile was NotReachable.
    network.Set(std::nullopt);
    EXPECT_EQ(network.internetReachability(), NetworkReachability::NotReachable);
    // A machine with no interface up is offline.
    device->SetProfile({});
    // The kept answer is NotReachable as well, so a full second has to pass for the check to read
    // the empty profile.
    StepSeconds(1);
    EXPECT_EQ(network.internetReachability(), NetworkReachability::NotReachable);
}

} // namespace
} // namespace wt
