#pragma once

#include <string>
#include <vector>

#include "config/DeviceSettingsManager.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/TypeBuilder.h"

namespace wt {

// What a test's scene binds the analytics manager's two notifications to: every call is
// written down, the second with the device-settings payload that the tier manager on the
// same object holds at that moment. Each call also logs a line, to be ordered among the log's.
class ChainProbe : public Component {
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }

    void BackendInitialized() {
        Debug::Log("probe: backend");
        calls().push_back("backend");
    }
    void RemoteConfigInitialized() {
        Debug::Log("probe: remote");
        auto* tier = GetComponent<DeviceSettingsManager>();
        calls().push_back("remote:" + (tier ? tier->deviceSettingsJson : std::string("<no tier>")));
    }

    static void Describe(TypeBuilder<ChainProbe>& t) {
        t.Method("BackendInitialized", &ChainProbe::BackendInitialized);
        t.Method("RemoteConfigInitialized", &ChainProbe::RemoteConfigInitialized);
    }
};

} // namespace wt
