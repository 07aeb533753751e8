/*
 * Reads the low-end model list from JSON. The result starts out with the built-in models, and only
 * a real "Devices" array replaces them.
 */
#include "LowEndDevicesPayload.h"

#include "JsonInput.h"
#include "engine/Debug.h"

namespace wt {
namespace {
constexpr const char* kWhat = "Low end devices";

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
} // namespace

std::optional<LowEndDevices> LowEndDevicesPayload::Read(std::string_view text) {
    std::optional<nlohmann::json> root = JsonInput::Parse(text, kWhat);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        Debug::LogWarning(std::string(kWhat) + ": ignored, the list is not a JSON object");
        return std::nullopt;
    }
    LowEndDevices list;
    auto it = root->find("Devices");
    if (it == root->end()) return list;
    if (!it->is_array()) {
        Debug::LogWarning(std::string(kWhat) + ": \"Devices\" ignored: expected a list");
        return list;
    }
    // Cleared only once the value is known to be an array: {} keeps the default models, while
    // {"Devices": []} yields an empty list.
    list.Devices.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& model = (*it)[i];
        // The type test comes first because get<std::string>() throws on other types. Accepted
        // names are stored untrimmed.
        if (!model.is_string() || Blank(model.get<std::string>())) {
            Debug::LogWarning(std::string(kWhat) + ": Devices[" + std::to_string(i) +
                              "] left out: expected a model name");
            continue;
        }
        list.Devices.push_back(model.get<std::string>());
    }
    return list;
}

} // namespace wt
