// The device-settings payload as it arrives from the remote service: any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/DeviceSettingsPayload.h"
#include "engine/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wt::Debug::SetEnabled(false); // the warnings are part of the run, not of its output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<wt::DeviceSettings> settings = wt::DeviceSettingsPayload::Read(text);
    if (!settings) return 0;
    // What was read writes back to a payload that reads to the same settings.
    std::string again = wt::DeviceSettingsPayload::Write(*settings);
    std::optional<wt::DeviceSettings> reread = wt::DeviceSettingsPayload::Read(again);
    if (!reread || wt::DeviceSettingsPayload::Write(*reread) != again) std::abort();
    return 0;
}
