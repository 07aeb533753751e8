#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AdType.h"
#include "AnalyticsType.h"
#include "services/BannerAdTypes.h"
#include "RemoteDataEntry.h"
#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

struct AdInfo;
class RemoteValuesReceiver;
class ServiceTask;
enum class DependencyStatus;

// The long-lived gateway to the analytics backend. At start it grants the backend's
// consents, runs its dependency check and, when the backend is usable, opens the gate
// (sendAnalytics) of the events sent through it. It also fetches the framework's remote
// data (remote_Data, with the two device-tier entries made in code) and tells the scene
// when the backend is ready and when the remote data has been handled; the scene binds
// the rest of the start-up to those two notifications.
class QBAnalysisManager : public Component {
public:
    // The live manager, or null.
    static QBAnalysisManager* Instance() { return instance_.get(); }
    // The live manager; logs an error when there is none.
    static QBAnalysisManager* CheckedInstance();

    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    std::vector<std::shared_ptr<RemoteDataEntry>> remote_Data;
    std::shared_ptr<RemoteDataEntry> remote_adsSettings;   // "Device_Settings", made at start
    std::shared_ptr<RemoteDataEntry> remote_LowEndDevices; // "LowEndDevices", made at start
    std::vector<Binding> OnBackendInitialized;      // raised once the backend start-up ended, whatever its outcome
    std::vector<Binding> OnRemoteConfigInitialized; // raised when a fetch succeeded or failed
    bool sendAnalytics = false;

    void Awake() override;
    void Start() override;

    void backendAnalysis();
    void SetupPluginRemoteData();
    void FetchRemote();
    // The fetch with FetchComplete as its continuation; the returned task ends after it.
    std::shared_ptr<ServiceTask> FetchDataAsync();
    void FetchComplete(const ServiceTask& task);
    void OnRemoteDataFetched();
    void OnFetchAdsSettings(RemoteDataEntry& entry);
    void OnFetchLowEndDevicesSettings(RemoteDataEntry& entry);

    void CustomEvent(std::string eventName);
    void AdAnalysis(BannerAdTypes adType);
    void AdAnalysis(AdType adType);
    // adString is the caller's format label; it is not sent.
    void PaidAdAnalytics(std::string adString, const AdInfo& impression);

    static void Describe(TypeBuilder<QBAnalysisManager>& t);

private:
    void OnDependenciesChecked(DependencyStatus status);
    void HandleFetchStatus();
    void AdAnalysis(const std::string& adType);
    std::shared_ptr<RemoteDataEntry> DeviceTierEntry(const char* entryName, std::string json,
                                                     void (QBAnalysisManager::*listener)(RemoteDataEntry&),
                                                     const char* emptyError, const char* addedLog);
    static RemoteValuesReceiver* FindAdController();

    static inline Ref<QBAnalysisManager> instance_;
};

} // namespace wt
