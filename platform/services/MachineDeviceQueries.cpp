/*
 * Answers the game's questions about its device from Linux's /proc, /sys and /etc files. A value
 * in the profile wins; otherwise a Machine... method reads the files, and for all but the package
 * list the reading passes through RunJournal::Given, whose result is returned. Files that are
 * missing or unreadable lead to a fallback, such as 0, "Unknown" or a negative battery level,
 * instead of an error. Only the network answer is cached between calls.
 */
#include "MachineDeviceQueries.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/RunJournal.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

constexpr long long kMiB = 1024 * 1024;

std::string Trim(std::string s) {
    const char* space = " \t\r\n";
    // For text that is all blanks the search gives npos and this erases everything; the next line
    // then has nothing to remove.
    s.erase(0, s.find_first_not_of(space));
    s.erase(s.find_last_not_of(space) + 1);
    return s;
}

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text is allowed, so "85%" gives 85; only a missing or overflowing number gives
    // nullopt.
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

int ClampToInt(long long v) { return static_cast<int>(std::min<long long>(std::max(v, 0LL), INT32_MAX)); }

std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    // Errors go to ec instead of being thrown, so a folder that does not exist gives an empty
    // list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
    // Directory order is unspecified; sorting makes repeated walks visit entries in the same
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    line = Trim(line);
    if (line.empty()) return std::nullopt;
    return line;
}

std::string OsReleaseName(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=". The quotes around the value are stripped below.
        std::string value = line.substr(12);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

std::shared_ptr<DeviceQueries> DeviceQueries::CreateDefault() { return std::make_shared<MachineDeviceQueries>(); }

std::optional<std::string> MachineDeviceQueries::ReadLine(const fs::path& relative) const {
    return FirstLine(At(relative));
}

std::string MachineDeviceQueries::operatingSystem() const {
    // A profile value is returned directly and never reaches the journal. The same holds for the
    // queries below.
    return profile_.operatingSystem ? *profile_.operatingSystem
                                    : RunJournal::Given("device.operatingSystem", MachineOperatingSystem());
}
std::string MachineDeviceQueries::deviceModel() const {
    return profile_.deviceModel ? *profile_.deviceModel : RunJournal::Given("device.deviceModel", MachineDeviceModel());
}
int MachineDeviceQueries::systemMemorySize() const {
    return profile_.systemMemorySize ? *profile_.systemMemorySize
                                     : RunJournal::Given("device.systemMemorySize", MachineSystemMemory());
}
int MachineDeviceQueries::graphicsMemorySize() const {
    return profile_.graphicsMemorySize ? *profile_.graphicsMemorySize
                                       : RunJournal::Given("device.graphicsMemorySize", MachineGraphicsMemory());
}
float MachineDeviceQueries::batteryLevel() const {
    return profile_.batteryLevel ? *profile_.batteryLevel
                                 : RunJournal::Given("device.batteryLevel", MachineBatteryLevel());
}
NetworkReachability MachineDeviceQueries::internetReachability() const {
    if (profile_.internetReachability) return *profile_.internetReachability;
    // Reading the links walks a folder of /sys: a headless run asking once a game second would
    // do it hundreds of times a wall second for an answer that changes far more slowly.
    const auto now = std::chrono::steady_clock::now();
    // Read on the first call and again once kLinkReadInterval has passed. The steady clock keeps a
    // change of system time from stretching or cutting the interval.
    if (!linkAnswer_ || now - linkReadAt_ >= kLinkReadInterval) {
        linkAnswer_ = MachineReachability();
        linkReadAt_ = now;
    }
    const int machine = static_cast<int>(*linkAnswer_);
    // Called on every query, even when the link answer comes from the cache.
    const int given = RunJournal::Given("device.internetReachability", machine);
    // The result is a plain int, so it is checked before the cast; one outside the range gives way
    // to the machine's answer. An enumerator added above ReachableViaLocalAreaNetwork would need
    // this limit raised.
    const bool known = given >= 0 && given <= static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork);
    return static_cast<NetworkReachability>(known ? given : machine);
}
std::vector<std::string> MachineDeviceQueries::installedPackages() const {
    return profile_.installedPackages ? *profile_.installedPackages : installed_;
}

// Joins kernel type, kernel release, distribution name and pointer width. A file that cannot be
// read drops its part, except the type, which becomes "Linux".
std::string MachineDeviceQueries::MachineOperatingSystem() const {
    std::string text = ReadLine("proc/sys/kernel/ostype").value_or("Linux");
    if (auto release = ReadLine("proc/sys/kernel/osrelease")) text += " " + *release;
    std::ifstream osRelease(At("etc/os-release"));
    if (std::string name = OsReleaseName(osRelease); !name.empty()) text += " " + name;
    // This is the width of the running program, which can be 32 bits on a 64-bit kernel.
    return text + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
}

std::string MachineDeviceQueries::MachineDeviceModel() const {
    auto vendor = ReadLine("sys/class/dmi/id/sys_vendor");
    auto product = ReadLine("sys/class/dmi/id/product_name");
    // A vendor without a product is not used; the device tree is tried instead.
    if (vendor && product) return *vendor + " " + *product;
    if (product) return *product;
    // Boards without firmware tables name themselves in the device tree (NUL-terminated).
    if (auto model = ReadLine("proc/device-tree/model")) return model->c_str();
    return "Unknown";
}

int MachineDeviceQueries::MachineSystemMemory() const {
    std::ifstream in(At("proc/meminfo"));
    std::string key, unit;
    long long value = 0;
    while (in >> key >> value) {
        // Takes the rest of the line, such as " kB", so that the next read starts at a key.
        std::getline(in, unit);
        // The kernel counts in kB: 16384 gives 16 megabytes.
        if (key == "MemTotal:") return ClampToInt(value / 1024);
    }
    return 0;
}

int MachineDeviceQueries::MachineGraphicsMemory() const {
    long long vram = 0;
    for (const fs::path& card : Entries(At("sys/class/drm"))) {
        std::ifstream in(card / "device" / "mem_info_vram_total");
        long long bytes = 0;
        // Entries without this file are skipped. The largest figure is kept, not the sum, because
        // several entries can belong to one graphics device and would be counted twice.
        if (in >> bytes) vram = std::max(vram, bytes);
    }
    if (vram > 0) return ClampToInt(vram / kMiB);
    // The renderer's own figure comes second, used only when no entry reported video memory.
    if (rendererMemory_) return *rendererMemory_;
    // No dedicated memory known: software and integrated renderers draw from system memory.
    return MachineSystemMemory();
}

float MachineDeviceQueries::MachineBatteryLevel() const {
    long long sum = 0;
    int batteries = 0;
    for (const fs::path& supply : Entries(At("sys/class/power_supply"))) {
        // A missing type file gives nullopt, which differs from "Battery", so the entry is skipped
        // like a mains supply.
        if (FirstLine(supply / "type") != "Battery") continue;
        auto capacity = FirstLine(supply / "capacity");
        auto percent = capacity ? Number(*capacity) : std::nullopt;
        // A battery with no usable reading is left out of the average instead of counting as
        // empty.
        if (!percent || *percent < 0 || *percent > 100) continue;
        sum += *percent;
        ++batteries;
    }
    // Negative means unknown to callers, and leaving here avoids a division by zero.
    if (batteries == 0) return -1.0f;
    // Each battery weighs the same whatever its capacity: 80 and 60 percent give 140 / 2 / 100 =
    // 0.7.
    return static_cast<float>(sum) / static_cast<float>(batteries) / 100.0f;
}

// Judges by link state alone and contacts no host, so a link that is up without internet access
// still counts as reachable.
NetworkReachability MachineDeviceQueries::MachineReachability() const {
    bool carrier = false;
    for (const fs::path& interface : Entries(At("sys/class/net"))) {
        std::string name = interface.filename().string();
        if (name == "lo") continue;
        if (FirstLine(interface / "operstate") != "up") continue;
        // Names starting with "ww" are mobile broadband links under the usual Linux naming. Any
        // other link that is up decides at once, while a mobile one is only remembered: with eth0
        // and wwan0 both up, the answer is the local network in either order.
        if (!name.starts_with("ww")) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

} // namespace wt
