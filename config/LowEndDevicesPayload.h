#pragma once

#include <optional>
#include <string_view>

#include "LowEndDevices.h"

namespace wt {

// The low-end model list payload ("LowEndDevices"): {"Devices": ["Vivo 2007", ...]}.
class LowEndDevicesPayload {
public:
    // The list, or nothing (warned) when the text is not a JSON object. Without "Devices"
    // (or with one that is not a list) the default models stay; entries that are not text,
    // or are blank and so would match every model, are left out with a warning.
    static std::optional<LowEndDevices> Read(std::string_view text);
};

} // namespace wt
