/*
 * Tests how device facts are read from a machine's system files and how a profile can override
 * them. Most tests write a small file tree with Put and point MachineDeviceQueries at its root, so
 * the answers don't depend on the computer running them. The later tests go through ServiceSetup,
 * which builds the same service from JSON settings, and through the defaults used when no setup
 * has run.
 */
#include "services/MachineDeviceQueries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "ServicesFixture.h"
#include "services/ServiceSetup.h"

namespace wt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A machine's /proc, /sys and /etc written under the test's data folder.
class MachineDeviceQueriesTest : public ServicesWorld {
protected:
    fs::path root() const { return dataDir() / "machine"; }
    // Writes one file under the fake root, making its folders first because ofstream doesn't
    // create them. The stream is a temporary, so the file is flushed and closed by the end of the
    // statement, before a query can read it.
    void Put(const std::string& relative, const std::string& text) {
        fs::path file = root() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(MachineDeviceQueriesTest, ReadsTheMachine) {
    Put("proc/sys/kernel/ostype", "Linux\n");
    Put("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    Put("etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    Put("proc/meminfo", "MemTotal:       16318464 kB\nMemFree:         1000000 kB\n");
    Put("sys/class/dmi/id/sys_vendor", "LENOVO\n");
    Put("sys/class/dmi/id/product_name", "20XW\n");
    Put("sys/class/power_supply/AC/type", "Mains\n");
    Put("sys/class/power_supply/BAT0/type", "Battery\n");
    Put("sys/class/power_supply/BAT0/capacity", "80\n");
    Put("sys/class/power_supply/BAT1/type", "Battery\n");
    Put("sys/class/power_supply/BAT1/capacity", "40\n");
    Put("sys/class/drm/card0/device/mem_info_vram_total", "8589934592\n");
    Put("sys/class/net/lo/operstate", "unknown\n");
    Put("sys/class/net/wlan0/operstate", "up\n");

    MachineDeviceQueries machine(root());
    // The answer joins the kernel type, the release and PRETTY_NAME without its quotes, and leaves
    // out NAME and the line breaks at the ends of the files.
    EXPECT_EQ(machine.operatingSystem(), "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm) 64bit");
    EXPECT_EQ(machine.deviceModel(), "LENOVO 20XW");
    // The file counts in kB and the answer is in MB: 16318464 / 1024 = 15936.
    EXPECT_EQ(machine.systemMemorySize(), 15936);
    // This file counts in bytes: 8589934592 / 1048576 = 8192 MB.
    EXPECT_EQ(machine.graphicsMemorySize(), 8192);
    // The level is the mean of the two batteries, (80 + 40) / 2 = 60 percent. The mains adapter
    // has no capacity and doesn't count.
    EXPECT_FLOAT_EQ(machine.batteryLevel(), 0.6f);
    // The loopback interface reports "unknown" and doesn't decide the answer; wlan0 is up and
    // counts as a local network.
    EXPECT_EQ(machine.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(MachineDeviceQueriesTest, WhatABareMachineCannotTell) {
    Put("proc/meminfo", "MemTotal:        2097152 kB\n");
    Put("sys/class/net/lo/operstate", "unknown\n");
    Put("sys/class/net/eth0/operstate", "down\n");
    Put("sys/class/net/wwan0/operstate", "up\n");
    Put("sys/class/power_supply/BAT0/type", "Battery\n");
    // A capacity that isn't a number leaves no usable battery, so the level becomes -1 and not 0,
    // which would look like an empty one.
    Put("sys/class/power_supply/BAT0/capacity", "garbage\n");
    MachineDeviceQueries machine(root());
    EXPECT_EQ(machine.deviceModel(), "Unknown");
    EXPECT_FLOAT_EQ(machine.batteryLevel(), -1.0f) << "no readable battery";
    // 2097152 kB / 1024 = 2048 MB, the whole system memory.
    EXPECT_EQ(machine.graphicsMemorySize(), 2048) << "no dedicated memory: the renderer shares system memory";
    // A figure reported by the renderer takes the place of the shared-memory estimate.
    machine.ReportRendererMemory(3072);
    EXPECT_EQ(machine.graphicsMemorySize(), 3072);
    // The wired interface is down, so the mobile one, wwan0, decides the answer.
    EXPECT_EQ(machine.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(machine.installedPackages().empty());
}

TEST_F(MachineDeviceQueriesTest, TheRealMachineAnswersEveryQuery) {
    // Without a root it reads the computer running the test, so the checks are loose: text is not
    // empty, sizes are positive, and the battery level may be -1 where there is none.
    MachineDeviceQueries machine;
    EXPECT_FALSE(machine.operatingSystem().empty());
    EXPECT_FALSE(machine.deviceModel().empty());
    EXPECT_GT(machine.systemMemorySize(), 0);
    EXPECT_GT(machine.graphicsMemorySize(), 0);
    EXPECT_LE(machine.batteryLevel(), 1.0f);
}

TEST_F(MachineDeviceQueriesTest, AProfileReplacesWhatItNamesOnly) {
    Put("proc/meminfo", "MemTotal:       16318464 kB\n");
    Put("sys/class/net/eth0/operstate", "up\n");
    MachineDeviceQueries machine(root());
    // The packages are set apart from the profile. The profile below doesn't name them, so they
    // must survive it.
    machine.SetInstalledPackages({"com.example.sibling"});
    machine.SetProfile(DeviceProfile::FromJson(json::parse(R"json({
        "operatingSystem": "Android OS 9.0 / API-28 (PPR1.180610.011)", "deviceModel": "OPPO CPH1853",
        "systemMemorySize": 1024, "batteryLevel": 0.15, "internetReachability": "NotReachable"})json")));
    EXPECT_EQ(machine.operatingSystem(), "Android OS 9.0 / API-28 (PPR1.180610.011)");
    EXPECT_EQ(machine.deviceModel(), "OPPO CPH1853");
    EXPECT_EQ(machine.systemMemorySize(), 1024);
    // With no video memory file the size falls back on the machine's own 15936 MB, not on the 1024
    // MB the profile gives for system memory.
    EXPECT_EQ(machine.graphicsMemorySize(), 15936) << "not in the profile: the machine's own";
    EXPECT_FLOAT_EQ(machine.batteryLevel(), 0.15f);
    EXPECT_EQ(machine.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(machine.installedPackages(), std::vector<std::string>{"com.example.sibling"});

    // A new profile replaces the old one as a whole and is not merged into it, so an empty one
    // brings the machine's own readings back.
    machine.SetProfile(DeviceProfile::FromJson(json::object()));
    EXPECT_EQ(machine.systemMemorySize(), 15936);
    EXPECT_EQ(machine.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(MachineDeviceQueriesTest, BadProfilesAreRefusedByName) {
    // Each row pairs a bad profile with a word the error must contain, so whoever edits the
    // settings can find the wrong entry. The last row is a misspelt key, which is refused rather
    // than ignored.
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"([1])", "JSON object"},
        {R"({"systemMemorySize": "1GB"})", "systemMemorySize"},
        {R"({"systemMemorySize": -1})", "systemMemorySize"},
        {R"({"graphicsMemorySize": 99999999999})", "graphicsMemorySize"},
        {R"({"batteryLevel": 1.5})", "batteryLevel"},
        {R"({"internetReachability": "Wifi"})", "internetReachability"},
        {R"({"installedPackages": ["a", 2]})", "installedPackages"},
        {R"({"deviceModle": "x"})", "deviceModle"},
    };
    for (const auto& c : cases) {
        try {
            DeviceProfile::FromJson(json::parse(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST_F(MachineDeviceQueriesTest, SetupInstallsTheServicesFromTheSettings) {
    // The second argument looks up build settings by key and gives an empty string for a key it
    // doesn't know.
    auto installed = ServiceSetup::Install(json::parse(R"({
        "remoteConfig": {"values": {"Banner": true}, "latencySeconds": 0},
        "deviceProfile": {"systemMemorySize": 1024},
        "installedPackages": ["com.example.sibling"]})"),
                                           [](std::string_view key) { return std::string(key) == "k" ? "v" : ""; });
    EXPECT_EQ(&Services::Get<DeviceQueries>(), installed.device.get());
    EXPECT_EQ(&Services::Get<RemoteConfigService>(), installed.remoteConfig.get());
    EXPECT_EQ(Services::Get<DeviceQueries>().systemMemorySize(), 1024);
    EXPECT_EQ(Services::Get<DeviceQueries>().installedPackages(), std::vector<std::string>{"com.example.sibling"});
    EXPECT_EQ(Services::Get<BuildSettings>().GetString("k"), "v");
    // An empty answer from the lookup counts as not set, so the caller's fallback is returned.
    EXPECT_EQ(Services::Get<BuildSettings>().GetString("other", "fallback"), "fallback");

    // One bad value for each of three sections. The lookup passed below is null, and the refusal
    // must still be the settings error.
    for (const char* bad : {R"({"remoteConfig": 5})", R"({"deviceProfile": {"batteryLevel": "full"}})",
                            R"({"installedPackages": "com.example"})"}) {
        try {
            ServiceSetup::Install(json::parse(bad), nullptr);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("settings \""), std::string::npos) << e.what();
        }
    }
}

TEST_F(MachineDeviceQueriesTest, WithoutSetupTheDefaultsAreTheSandboxAndThisMachine) {
    // The cast gives null for any other type, so this checks which class stands behind the
    // interface when nothing has been installed.
    EXPECT_NE(dynamic_cast<SandboxRemoteConfig*>(&Services::Get<RemoteConfigService>()), nullptr);
    EXPECT_NE(dynamic_cast<MachineDeviceQueries*>(&Services::Get<DeviceQueries>()), nullptr);
    EXPECT_EQ(Services::Get<BuildSettings>().GetString("storeLinkPrefix"), "");
}

} // namespace
} // namespace wt
