/*
 * Turns the device-settings JSON into a DeviceSettings and back. Read parses the text through
 * JsonInput, insists on a known platform, then fills the two OS tables through ReadEntries and the
 * four advert records through ReadControl; ToJson builds the same layout from a DeviceSettings and
 * Write dumps it as text. The small readers leave their target untouched when a key is absent or
 * unusable, so defaults set beforehand survive. A path string travels down the calls so that their
 * warnings can say where in the payload a value sits.
 */
#include "DeviceSettingsPayload.h"

#include <limits>
#include <variant>

#include "JsonInput.h"
#include "engine/Debug.h"

namespace wt {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kWhat = "Device settings";

// Ties a payload key to an int or bool member of AdsControl. ReadControl and ControlJson both walk
// the table below, so a new row is read and written alike, and a member without a row is neither.
struct ControlKey {
    const char* key;
    std::variant<int AdsControl::*, bool AdsControl::*> field;
};

// Payload keys in payload order; two differ from the field names.
const ControlKey kControlKeys[] = {
    {"AdDelay", &AdsControl::AdDelay},
    {"firstAppOpenAdSession", &AdsControl::firstAppOpenAdSession},
    {"showAppOpenAfterEveryAd", &AdsControl::showAppOpenAfterEveryAd},
    {"banner", &AdsControl::banner},
    {"adaptiveBanner", &AdsControl::adaptiveBanner},
    {"native", &AdsControl::native},
    {"staticAd", &AdsControl::staticAd},
    {"interstitialAd", &AdsControl::interstitialAd},
    {"RewardedAd", &AdsControl::RewardedAd},
    {"RewardedInterstitialAd", &AdsControl::RewardedInterstitialAd},
    {"ApplovinAppOpenAd", &AdsControl::mediationAppOpenAd},
    {"AdmobAppOpenAd", &AdsControl::secondaryAppOpenAd},
};

void Warn(const std::string& where, const std::string& problem) {
    Debug::LogWarning(std::string(kWhat) + ": " + where + " " + problem);
}

// An empty path means the root: "limitadsettings" stays as it is there, while "banner" under it
// becomes "limitadsettings.banner".
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// The value under key of an object, or null when absent.
const json* Member(const json& object, const char* key) {
    // The result points into the object itself, so it is good only while the parsed root lives;
    // Read keeps that root until it returns.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Writes out only after both checks pass. 20.0 counts as a float and is refused, as is "20";
// 3000000000 is whole but above the int limit, so it is refused as out of range.
void ReadInt(const json& object, const char* key, int& out, const std::string& path) {
    const json* v = Member(object, key);
    if (!v) return;
    if (!v->is_number_integer()) return Warn(Join(path, key), "ignored: expected a whole number");
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind is compared in its own 64-bit type before narrowing. Reading a huge unsigned value as
    // long long first could turn it negative.
    if (v->is_number_unsigned() ? v->get<unsigned long long>() > std::numeric_limits<int>::max()
                                : (v->get<long long>() > std::numeric_limits<int>::max() ||
                                   v->get<long long>() < std::numeric_limits<int>::min()))
        return Warn(Join(path, key), "ignored: out of range");
    out = v->get<int>();
}

// Nothing is converted: 1 or "true" draws a warning and out keeps its value.
void ReadBool(const json& object, const char* key, bool& out, const std::string& path) {
    const json* v = Member(object, key);
    if (!v) return;
    if (!v->is_boolean()) return Warn(Join(path, key), "ignored: expected true or false");
    out = v->get<bool>();
}

// An object member, or null (warned) when present with another type.
const json* Object(const json& object, const char* key, const std::string& path) {
    const json* v = Member(object, key);
    // An explicit JSON null is present and not an object, so it warns, while an absent key yields
    // a null pointer in silence.
    if (v && !v->is_object()) {
        Warn(Join(path, key), "ignored: expected an object");
        return nullptr;
    }
    return v;
}

AdsControl ReadControl(const json& root, const char* key) {
    AdsControl c;
    const json* object = Object(root, key, "");
    if (!object) return c;
    for (const ControlKey& k : kControlKeys) {
        // The variant tells which member type the row holds, and so which reader checks the value.
        if (auto* i = std::get_if<int AdsControl::*>(&k.field))
            ReadInt(*object, k.key, c.**i, key);
        else
            ReadBool(*object, k.key, c.*std::get<bool AdsControl::*>(k.field), key);
    }
    return c;
}

// The flags are read independently, so a payload giving only limitAds leaves lowEndDevice at its
// default.
void ReadMarks(const json& object, const char* key, DeviceLowMemorySettings& out, const std::string& path) {
    const json* marks = Object(object, key, path);
    if (!marks) return;
    ReadBool(*marks, "lowEndDevice", out.lowEndDevice, Join(path, key));
    ReadBool(*marks, "limitAds", out.limitAds, Join(path, key));
}

// The entry's own "threshold_BatteryLevel" (default 20) replaces the one inside "deviceHardware".
DeviceHardwareSettings ReadHardware(const json& entry, const std::string& path) {
    DeviceHardwareSettings h;
    if (const json* hw = Object(entry, "deviceHardware", path)) {
        std::string where = Join(path, "deviceHardware");
        ReadInt(*hw, "threshold_SystemMemory", h.threshold_SystemMemory, where);
        ReadMarks(*hw, "onLowMemorySettings", h.onLowMemorySettings, where);
        ReadInt(*hw, "threshold_GraphicsMemory", h.threshold_GraphicsMemory, where);
        ReadMarks(*hw, "onlowGraphicsMemorySettings", h.onlowGraphicsMemorySettings, where);
        ReadMarks(*hw, "onLowBatterySettings", h.onLowBatterySettings, where);
    }
    // Set outside the block above, so that 20 applies even to an entry without "deviceHardware".
    // An entry-level 15 then gives 15, while "low" warns and leaves 20.
    h.threshold_BatteryLevel = 20;
    ReadInt(entry, "threshold_BatteryLevel", h.threshold_BatteryLevel, path);
    return h;
}

// Shared by both OS tables: fromText turns an OS name into an optional enum value. Rows keep
// payload order, and repeated versions are all kept.
template <class Device, class FromText>
std::vector<Device> ReadEntries(const json& root, const char* key, FromText fromText) {
    std::vector<Device> out;
    const json* list = Member(root, key);
    if (!list) return out;
    if (!list->is_array()) {
        Warn(key, "ignored: expected a list");
        return out;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Warn(path, "left out: expected an object");
            continue;
        }
        const json* os = Member(entry, "os");
        // get<std::string>() throws on a value that is not a string, hence the is_string test
        // before it.
        auto value = os && os->is_string() ? fromText(os->get<std::string>()) : std::nullopt;
        if (!value) {
            Warn(path, os && os->is_string() ? "left out: unknown \"os\" " + JsonInput::Quote(os->get<std::string>())
                                             : "left out: \"os\" must be the name of a version");
            continue;
        }
        // Aggregate initialisation: the row type must keep os first and deviceHardware second.
        out.push_back(Device{*value, ReadHardware(entry, path)});
    }
    return out;
}

// A braced list made up of pairs that start with a string becomes a JSON object, and ordered_json
// keeps the pairs in the order written.
ordered_json MarksJson(const DeviceLowMemorySettings& m) {
    return {{"lowEndDevice", m.lowEndDevice}, {"limitAds", m.limitAds}};
}

ordered_json HardwareJson(const DeviceHardwareSettings& h) {
    return {{"threshold_SystemMemory", h.threshold_SystemMemory},
            {"onLowMemorySettings", MarksJson(h.onLowMemorySettings)},
            {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
            {"onlowGraphicsMemorySettings", MarksJson(h.onlowGraphicsMemorySettings)},
            {"threshold_BatteryLevel", h.threshold_BatteryLevel},
            {"onLowBatterySettings", MarksJson(h.onLowBatterySettings)}};
}

ordered_json ControlJson(const AdsControl& c) {
    ordered_json out = ordered_json::object();
    // Visiting the variant gives the member pointer its real type, so ints are written as numbers
    // and bools as true or false.
    for (const ControlKey& k : kControlKeys) std::visit([&](auto member) { out[k.key] = c.*member; }, k.field);
    return out;
}

// The battery threshold is written twice, inside the hardware object and beside it; ReadHardware
// takes the outer one.
template <class Device, class Name>
ordered_json EntriesJson(const std::vector<Device>& devices, Name name) {
    // Starting from an explicit array makes an empty table come out as [] and not null.
    ordered_json out = ordered_json::array();
    for (const Device& d : devices)
        out.push_back({{"os", std::string(name(d.os))},
                       {"deviceHardware", HardwareJson(d.deviceHardware)},
                       {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    return out;
}

} // namespace

ordered_json DeviceSettingsPayload::ToJson(const DeviceSettings& s) {
    return {{"platform", std::string(DeviceTypeName(s.platform))},
            {"androidSettings", EntriesJson(s.androidSettings, AndroidOSName)},
            {"iosSettings", EntriesJson(s.iosSettings, IOSOSName)},
            {"allDevicesSettings", ControlJson(s.allDevicesSettings)},
            {"lowEndDeviceSettings", ControlJson(s.lowEndDeviceSettings)},
            {"limitadsettings", ControlJson(s.limitadsettings)},
            {"lowMemorySettings", ControlJson(s.lowMemorySettings)}};
}

std::string DeviceSettingsPayload::Write(const DeviceSettings& settings) { return ToJson(settings).dump(); }

std::optional<DeviceSettings> DeviceSettingsPayload::Read(std::string_view text) {
    std::optional<json> root = JsonInput::Parse(text, kWhat);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        Debug::LogWarning(std::string(kWhat) + ": ignored, the payload is not a JSON object");
        return std::nullopt;
    }
    const json* platform = Member(*root, "platform");
    // Matching is exact, so "android" is refused, while the digit texts "0" and "1" pass as
    // Android and Ios.
    auto type = platform && platform->is_string() ? DeviceTypeFromText(platform->get<std::string>()) : std::nullopt;
    if (!type) {
        Debug::LogWarning(std::string(kWhat) + ": ignored, \"platform\" must name a platform (Android or Ios)");
        return std::nullopt;
    }
    DeviceSettings s;
    s.platform = *type;
    // Both tables are read whatever the platform is. A missing list gives an empty table, a
    // missing record a default AdsControl.
    s.androidSettings = ReadEntries<AndroidDevice>(*root, "androidSettings", AndroidOSFromText);
    s.iosSettings = ReadEntries<IOSDevice>(*root, "iosSettings", IOSOSFromText);
    s.allDevicesSettings = ReadControl(*root, "allDevicesSettings");
    s.lowEndDeviceSettings = ReadControl(*root, "lowEndDeviceSettings");
    s.limitadsettings = ReadControl(*root, "limitadsettings");
    s.lowMemorySettings = ReadControl(*root, "lowMemorySettings");
    return s;
}

} // namespace wt
