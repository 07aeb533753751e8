/*
 * Starts the analytics backend, applies remote configuration and sends ad statistics. Start
 * launches a dependency check whose callback opens the backend and sets sendAnalytics, the flag
 * that the event and ad calls depend on, and then builds the remote entries from local defaults.
 * FetchRemote begins a fetch; on success the values are activated, copied into the entries with
 * matching names, announced to their listeners and handed to the ad controller.
 * OnBackendInitialized is raised when the check fails too, so its listeners are not left waiting.
 */
#include "QBAnalysisManager.h"

#include <charconv>
#include <exception>

#include "AnalyticsRoute.h"
#include "RemoteValuesReceiver.h"
#include "config/AdConstants.h"
#include "config/AdsSettings.h"
#include "config/DeviceSettingsManager.h"
#include "config/DeviceSettingsPayload.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/AdInfo.h"
#include "services/AnalyticsBackend.h"
#include "services/EngineAnalytics.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceTask.h"
#include "services/Services.h"

namespace wt {
namespace {

using M = QBAnalysisManager;

constexpr const char* kLocalDefaults = "Remote data not applied: the local default values stay in use";

AnalyticsBackend& Backend() { return Services::Get<AnalyticsBackend>(); }
RemoteConfigService& Remote() { return Services::Get<RemoteConfigService>(); }

void Green(const std::string& text) { Debug::Log(AdConstants::Colorize(text, "Green", true)); }
void Red(const std::string& text) { Debug::LogError(AdConstants::Colorize(text, "Red", true)); }

// Remote text in a log line: its line breaks are only layout, and would split the line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.25 becomes
// "0.25", where std::to_string would give "0.250000". The buffer is large enough for any double in
// this form.
std::string NumberText(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

// "[ad_platform: AppLovin, ..., value: 0.25, currency: USD]"
std::string ParametersText(const std::vector<AnalyticsParameter>& parameters) {
    std::string out = "[";
    for (const AnalyticsParameter& p : parameters) {
        // Before the first parameter the text is only the bracket, of size 1, so no comma is
        // written.
        if (out.size() > 1) out += ", ";
        out += p.name + ": ";
        if (const auto* text = std::get_if<std::string>(&p.value))
            out += *text;
        else
            out += NumberText(std::get<double>(p.value));
    }
    return out + "]";
}

// Null means that the format is not counted, as for IDLE_NATIVE; the caller then sends nothing.
// The return after the switch serves values outside the enumeration.
const char* BannerText(BannerAdTypes type) {
    switch (type) {
    case BannerAdTypes::BANNER: return "ad_banner";
    case BannerAdTypes::ADAPTIVE: return "ad_adaptive_banner";
    case BannerAdTypes::NATIVE: return "ad_native";
    case BannerAdTypes::IDLE_NATIVE: return nullptr;
    }
    return nullptr;
}

// Every listed kind has a text, NO_AD included, so null comes back only for a value outside the
// enumeration.
const char* AdText(AdType type) {
    switch (type) {
    case AdType::STATIC: return "ad_static";
    case AdType::INTERSTITIAL: return "ad_interstitial";
    case AdType::REWARDED: return "ad_rewarded";
    case AdType::REWARDED_INTERSTITIAL: return "ad_rewarded_interstitial";
    case AdType::NO_AD: return "ad_no_reward";
    case AdType::OPEN_AD: return "ad_app_open";
    case AdType::OPEN_AD_MEDIATION: return "ad_app_open_max";
    case AdType::INTERSTITIAL_LIMITED: return "ad_limited_interstitial";
    }
    return nullptr;
}

} // namespace

void QBAnalysisManager::Describe(TypeBuilder<QBAnalysisManager>& t) {
    t.Field("analyticsType", &M::analyticsType);
    t.Field("remote_Data", &M::remote_Data);
    t.Field("remote_adsSettings", &M::remote_adsSettings);
    t.Field("remote_LowEndDevices", &M::remote_LowEndDevices);
    t.Field("OnBackendInitialized", &M::OnBackendInitialized);
    t.Field("OnRemoteConfigInitialized", &M::OnRemoteConfigInitialized);
    t.Field("sendAnalytics", &M::sendAnalytics);
    t.Method("FetchRemote", &M::FetchRemote);
    t.Method("OnRemoteDataFetched", &M::OnRemoteDataFetched);
    t.Method("CustomEvent", &M::CustomEvent);
}

// Logging does not stop the caller: the result can still be null and must be tested.
QBAnalysisManager* QBAnalysisManager::CheckedInstance() {
    QBAnalysisManager* live = Instance();
    if (!live)
        Debug::LogError(
            "QBAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return live;
}

// The first live manager keeps its place, and a later one removes its own object without touching
// instance_. The removal is not immediate, so Start can still run on the duplicate and has to
// check again.
void QBAnalysisManager::Awake() {
    if (QBAnalysisManager* live = Instance(); live && live != this) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
    // Long-lived like the framework's other single-instance components: the analytics of
    // the whole run go through this one manager.
    SceneManager::DontDestroyOnLoad(&gameObject());
}

void QBAnalysisManager::Start() {
    // A second manager removes its object at the end of this frame; it starts nothing.
    if (Instance() != this) return;
    // Backend errors are caught inside this call, so the remote entries are set up even when
    // analytics cannot start.
    backendAnalysis();
    SetupPluginRemoteData();
}

void QBAnalysisManager::backendAnalysis() {
    try {
        Backend().SetConsent({{ConsentType::AdStorage, ConsentStatus::Granted},
                              {ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                              {ConsentType::AdUserData, ConsentStatus::Granted},
                              {ConsentType::AdPersonalization, ConsentStatus::Granted}});
        Debug::Log("Checking Dependencies");
        // The answer may come after this component is gone. The handle is then empty and the
        // answer is dropped, where a captured this would dangle.
        Ref<QBAnalysisManager> self(this);
        Backend().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
            if (self) self->OnDependenciesChecked(status);
        });
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        // When the check could not be started, no callback will raise the event, so it is raised
        // here.
        InvokeAll(OnBackendInitialized);
    }
}

// The event at the end is raised on every outcome, so a listener must read sendAnalytics to learn
// whether the backend is usable.
void QBAnalysisManager::OnDependenciesChecked(DependencyStatus status) {
    try {
        Backend().SetCrashReportingEnabled(true);
        if (status != DependencyStatus::Available) {
            Debug::LogError("==================== ==> Analytics dependencies not available: analytics stay off <== "
                            "====================");
        } else {
            Backend().OpenDefaultApp();
            // Set only once OpenDefaultApp has returned. If that call throws, the flag stays false
            // and gated events go on being dropped.
            sendAnalytics = true;
            Debug::Log("==================== ==> Analytics backend initialized <== ====================");
        }
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
    InvokeAll(OnBackendInitialized);
}

// Builds a JSON entry with the local settings as its default and a method of this manager as its
// listener. The list and the caller share the same entry, so a fetched value is visible through
// both remote_Data and the returned pointer.
std::shared_ptr<RemoteDataEntry> QBAnalysisManager::DeviceTierEntry(const char* entryName, std::string json,
                                                                    void (M::*listener)(RemoteDataEntry&),
                                                                    const char* emptyError, const char* addedLog) {
    auto entry = std::make_shared<RemoteDataEntry>();
    entry->name = entryName;
    entry->type = RemoteDataEntry::DataType::JSON;
    entry->DefaultValue_Json = std::move(json);
    entry->onFetched = std::make_shared<RemoteDataEntry::RemoteEvent>();
    entry->onFetched->Add(this, listener);
    // An entry without a default is returned but not listed, so a fetch never fills it or calls
    // its listener.
    if (entry->DefaultValue_Json.empty()) {
        Debug::LogError(emptyError);
        return entry;
    }
    remote_Data.push_back(entry);
    Debug::Log(addedLog + entry->DefaultValue_Json);
    return entry;
}

// Needs a DeviceSettingsManager with settings on this same object; otherwise no entry is added and
// both remote pointers stay as they were.
void QBAnalysisManager::SetupPluginRemoteData() {
    auto* tier = GetComponent<DeviceSettingsManager>();
    if (!tier || !tier->_adsSettings) return;
    const AdsSettings& record = *tier->_adsSettings;
    // The entry name is what OnRemoteDataFetched compares with the remote keys, so changing it
    // changes which remote value reaches the entry.
    remote_adsSettings =
        DeviceTierEntry("Device_Settings", DeviceSettingsPayload::Write(record.deviceSettings), &M::OnFetchAdsSettings,
                        "Json Devices Formatting Failed", "Defaul Device Json Settings ");
    remote_LowEndDevices = DeviceTierEntry(
        "LowEndDevices", FieldCodec<LowEndDevicesRoot>::Write(record.lowEndDevices).dump(),
        &M::OnFetchLowEndDevicesSettings, "Json Low End Formatting Failed", "Defaul Low End Json Settings ");
}

// The form for content to call: it drops the task and turns an exception into a log line. Code
// that wants to follow the fetch calls FetchDataAsync, which lets exceptions through.
void QBAnalysisManager::FetchRemote() {
    try {
        FetchDataAsync();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

std::shared_ptr<ServiceTask> QBAnalysisManager::FetchDataAsync() {
    return Remote().FetchFor(this, &QBAnalysisManager::FetchComplete);
}

void QBAnalysisManager::FetchComplete(const ServiceTask& task) {
    RemoteConfigService::CompleteFetch(task, [this] { HandleFetchStatus(); });
}

void QBAnalysisManager::HandleFetchStatus() {
    RemoteConfigService& remote = Remote();
    const ConfigInfo info = remote.info();
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
        // The order matters: activation comes first so that the next step reads the new values,
        // and the event comes last so that its listeners find the entries already filled.
        remote.ActivateAndReport();
        OnRemoteDataFetched();
        InvokeAll(OnRemoteConfigInitialized);
        return;
    // The event is raised here as well, because listeners can go on with the local defaults. A
    // pending fetch raises nothing; both cases end in the log call below.
    case LastFetchStatus::Failure:
        Red(kLocalDefaults);
        InvokeAll(OnRemoteConfigInitialized);
        break;
    case LastFetchStatus::Pending: break;
    }
    RemoteConfigService::LogUnsuccessfulFetch(info);
}

// Walks the service's listed keys, not the map, so that list sets the order of filling. If two
// keys match one entry, it is filled and announced twice, the later key last.
void QBAnalysisManager::OnRemoteDataFetched() {
    try {
        const std::map<std::string, ConfigValue> values = Remote().GetAll();
        for (const std::string& key : Remote().ListedKeys()) {
            const auto found = values.find(key);
            if (found == values.end()) continue;
            const ConfigValue& value = found->second;
            // By index and by a held entry: a listener may add entries while this walks.
            for (std::size_t i = 0; i < remote_Data.size(); ++i) {
                std::shared_ptr<RemoteDataEntry> entry = remote_Data[i];
                // The entry name has to contain the key, not equal it. For the entry
                // "Device_Settings" both "Device_Settings" and the shorter "Settings" match, while
                // "Device_Settings_2" does not.
                if (!entry || entry->name.find(key) == std::string::npos) continue;
                // Filling comes before the event because listeners such as OnFetchAdsSettings read
                // the new text from the entry itself.
                entry->Fill(value);
                if (entry->onFetched) entry->onFetched->Invoke(*entry);
            }
        }
        // The controller gets the whole map after the entry listeners have run, so the device
        // settings text is already replaced by then.
        if (RemoteValuesReceiver* ads = FindAdController()) ads->OnRemoteConfigCompleteFetching(values);
        Green("Custom remote data fetched");
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        Red(std::string(kLocalDefaults) + ": " + e.what());
    }
}

// Looks through the persistent scene first, then the active one, and returns the first component
// that implements the receiver interface. Objects marked destroyed can still be among the roots
// and are passed over.
RemoteValuesReceiver* QBAnalysisManager::FindAdController() {
    SceneManager& scenes = Engine::current().scenes();
    for (Scene* scene : {&scenes.dontDestroyOnLoad(), &scenes.active()})
        for (const auto& root : scene->roots())
            if (auto* found = root->destroyed() ? nullptr : root->GetComponentInChildren<RemoteValuesReceiver>())
                return found;
    return nullptr;
}

// Hands the fetched text to the DeviceSettingsManager as it came, line breaks included; OneLine
// changes only the logged copy.
void QBAnalysisManager::OnFetchAdsSettings(RemoteDataEntry& entry) {
    Green("Android Ads Settings Fetched Sucessfully Data: " + OneLine(entry.DefaultValue_Json));
    if (auto* tier = GetComponent<DeviceSettingsManager>()) tier->deviceSettingsJson = entry.DefaultValue_Json;
}

// Nothing is copied onward: the fetched text stays in the entry, within reach through
// remote_LowEndDevices.
void QBAnalysisManager::OnFetchLowEndDevicesSettings(RemoteDataEntry& entry) {
    Green("Low End Devices Ads Settings Fetched Sucessfully Data: " + OneLine(entry.DefaultValue_Json));
}

// The name doubles as the log line. Until the backend is ready the event is neither logged nor
// sent.
void QBAnalysisManager::CustomEvent(std::string eventName) {
    AnalyticsRoute::Send(AnalyticsRoute::Gate::BackendReady, eventName, {}, eventName);
}

// A format without a text stops here, before analyticsType is looked at, so IDLE_NATIVE does not
// log "No analytics sent" either.
void QBAnalysisManager::AdAnalysis(BannerAdTypes adType) {
    if (const char* text = BannerText(adType); text && sendAnalytics) AdAnalysis(std::string(text));
}

void QBAnalysisManager::AdAnalysis(AdType adType) {
    if (const char* text = AdText(adType); text && sendAnalytics) AdAnalysis(std::string(text));
}

void QBAnalysisManager::AdAnalysis(const std::string& adType) {
    if (!sendAnalytics) return;
    if (analyticsType == AnalyticsType::NONE) {
        Debug::Log("No analytics sent");
        return;
    }
    if (analyticsType != AnalyticsType::ENGINE) return;
    // The app version is the parameter's name and the ad text its value, so the counts are kept
    // apart by version.
    Services::Get<EngineAnalytics>().CustomEvent("Ads_Analysis", {{WT_APP_VERSION, adType}});
}

// Revenue goes out only for BACKEND and format counts only for ENGINE, so one setting of
// analyticsType never sends both.
void QBAnalysisManager::PaidAdAnalytics(std::string, const AdInfo& impression) {
    if (!sendAnalytics) return;
    if (analyticsType == AnalyticsType::NONE) {
        Debug::Log("No analytics sent");
        return;
    }
    if (analyticsType != AnalyticsType::BACKEND) return;
    const std::vector<AnalyticsParameter> parameters{
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", impression.NetworkName},
        {"ad_unit_name", impression.AdUnitIdentifier},
        {"ad_format", impression.AdFormat},
        {"value", impression.Revenue},
        {"currency", std::string("USD")},
    };
    // The line is written after the send, unlike in CustomEvent, so it appears only for an
    // impression the backend took.
    if (AnalyticsRoute::Send(AnalyticsRoute::Gate::BackendReady, "ad_impression", parameters))
        Debug::Log("ad_impression" + ParametersText(parameters));
}

} // namespace wt
