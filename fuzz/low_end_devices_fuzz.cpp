// The low-end model list as it arrives from the remote service: any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/LowEndDevicesPayload.h"
#include "engine/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wt::Debug::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<wt::LowEndDevices> list = wt::LowEndDevicesPayload::Read(text);
    if (!list) return 0;
    // A listed blank name would match every device.
    for (const std::string& model : list->Devices)
        if (model.find_first_not_of(" \t\r\n") == std::string::npos) std::abort();
    return 0;
}
