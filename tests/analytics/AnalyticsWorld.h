#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../services/RecordedAnalytics.h"
#include "../services/ServicesFixture.h"
#include "ChainProbe.h"
#include "analytics/AnalyticsTypes.h"
#include "analytics/QBAnalysisManager.h"
#include "config/ConfigTypes.h"
#include "engine/SceneManager.h"
#include "services/BuildSettings.h"
#include "services/MachineDeviceQueries.h"
#include "services/SandboxAttribution.h"
#include "services/SandboxEngineAnalytics.h"
#include "services/SandboxRemoteConfig.h"

namespace wt {

// A world with the analytics and config types registered and every analytics service a
// sandbox sharing one record, and the manager's object as the first scene authors it.
class AnalyticsWorld : public ServicesWorld, protected RecordedAnalytics {
protected:
    static constexpr const char* kAttributionKey = "KEY-FOR-TESTS-7f3a9c";

    AnalyticsWorld() {
        RegisterConfigTypes();
        RegisterAnalyticsTypes();
        Registry::Register<ChainProbe>("ChainProbe");
        ChainProbe::calls().clear();
        engineAnalytics = std::make_shared<SandboxEngineAnalytics>(record);
        attribution = std::make_shared<SandboxAttribution>(record);
        remote = std::make_shared<SandboxRemoteConfig>(SandboxRemoteConfig::Options{{}, 0.1});
        Services::Install<EngineAnalytics>(engineAnalytics);
        Services::Install<AttributionService>(attribution);
        Services::Install<RemoteConfigService>(remote);
        Services::Install<DeviceQueries>(std::make_shared<MachineDeviceQueries>());
        Services::Install<BuildSettings>(std::make_shared<BuildSettings>(
            [](std::string_view key) { return key == "attributionKey" ? std::string(kAttributionKey) : ""; }));
        WriteAsset("AdsSettings", Shipped("AdsSettings.json"));
    }

    static std::string Shipped(const std::string& relative) {
        std::ifstream in(std::filesystem::path(WT_ASSETS_DIR) / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Loads a scene "Boot" with the manager's object: the tier manager with its record, the
    // analytics manager with `fields` and its notifications bound as in the first scene
    // (the backend's to a probe and to its own fetch, the remote data's to a probe).
    QBAnalysisManager* LoadManager(nlohmann::json fields = nlohmann::json::object()) {
        using nlohmann::json;
        json manager = {{"type", "QBAnalysisManager"},
                        {"OnBackendInitialized",
                         {Bound("ChainProbe", "BackendInitialized"), Bound("QBAnalysisManager", "FetchRemote")}},
                        {"OnRemoteConfigInitialized", {Bound("ChainProbe", "RemoteConfigInitialized")}}};
        manager.update(fields);
        json scene = {{"objects",
                       {{{"name", "AdController"},
                         {"components",
                          {{{"type", "DeviceSettingsManager"},
                            {"_adsSettingsPrefab", "AdsSettings"},
                            {"_adsSettings", "AdController/AdsSettings"}},
                           manager,
                           {{"type", "ChainProbe"}}}},
                         {"children", {{{"template", "AdsSettings"}}}}}}}};
        WriteAsset("Scenes/Boot", scene.dump());
        EXPECT_TRUE(engine().scenes().LoadNow("Boot")) << engine().scenes().lastError();
        return QBAnalysisManager::Instance();
    }
    // Loads the manager and runs its start-up: dependency check and one fetch.
    QBAnalysisManager* StartManager(nlohmann::json fields = nlohmann::json::object()) {
        QBAnalysisManager* m = LoadManager(std::move(fields));
        StepSeconds(0.5);
        return m;
    }

    static nlohmann::json Bound(const char* component, const char* method) {
        return {{"target", "AdController"}, {"component", component}, {"method", method}};
    }

    // "service/name" of everything recorded, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& e : record->Since(0, nullptr)) out.push_back(e.service + "/" + e.name);
        return out;
    }
    int LinesContaining(std::string_view text) const {
        int n = 0;
        for (const LogLine& l : logLines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> FileLines() const {
        std::ifstream in(dataDir() / AnalyticsRecord::kFileName);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::shared_ptr<SandboxEngineAnalytics> engineAnalytics;
    std::shared_ptr<SandboxAttribution> attribution;
    std::shared_ptr<SandboxRemoteConfig> remote;
};

} // namespace wt
