#pragma once

#include <string>
#include <vector>

#include "engine/TypeBuilder.h"

namespace wt {

// Phone models that count as low-end outright.
struct LowEndDevices {
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};

    static void Describe(TypeBuilder<LowEndDevices>& t) { t.Field("Devices", &LowEndDevices::Devices); }
};

} // namespace wt
