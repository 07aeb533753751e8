#pragma once

#include <string>
#include <vector>

#include "engine/TypeBuilder.h"

namespace wt {

// The low-end model list as the AdsSettings template holds it.
struct LowEndDevicesRoot {
    std::vector<std::string> Devices;

    static void Describe(TypeBuilder<LowEndDevicesRoot>& t) { t.Field("Devices", &LowEndDevicesRoot::Devices); }
};

} // namespace wt
