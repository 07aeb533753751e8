#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DeviceProfile.h"
#include "DeviceQueries.h"

namespace wt {

// This machine's own values, read from /proc and /sys, each replaced by the device
// profile when it names one. The desktop has no package manager: the installed
// packages are the list the settings give.
class MachineDeviceQueries : public DeviceQueries {
public:
    // root: where /proc, /sys and /etc are looked up (a fake tree in tests).
    explicit MachineDeviceQueries(std::filesystem::path root = "/") : root_(std::move(root)) {}

    void SetProfile(DeviceProfile profile) { profile_ = std::move(profile); }
    const DeviceProfile& profile() const { return profile_; }
    void SetInstalledPackages(std::vector<std::string> packages) { installed_ = std::move(packages); }
    // The renderer reports its dedicated memory when its driver tells (NVX or ATI memory info).
    void ReportRendererMemory(int megabytes) { rendererMemory_ = megabytes; }

    std::string operatingSystem() const override;
    std::string deviceModel() const override;
    int systemMemorySize() const override;
    int graphicsMemorySize() const override;
    float batteryLevel() const override;
    NetworkReachability internetReachability() const override;
    std::vector<std::string> installedPackages() const override;

    // The readings without the profile.
    std::string MachineOperatingSystem() const;
    std::string MachineDeviceModel() const;
    int MachineSystemMemory() const;
    int MachineGraphicsMemory() const;
    float MachineBatteryLevel() const;
    NetworkReachability MachineReachability() const;

private:
    std::optional<std::string> ReadLine(const std::filesystem::path& relative) const;
    std::filesystem::path At(const std::filesystem::path& relative) const { return root_ / relative; }

    std::filesystem::path root_;
    DeviceProfile profile_;
    std::vector<std::string> installed_;
    std::optional<int> rendererMemory_;
    static constexpr std::chrono::seconds kLinkReadInterval{1}; // wall time
    mutable std::optional<NetworkReachability> linkAnswer_;
    mutable std::chrono::steady_clock::time_point linkReadAt_;
};

} // namespace wt
