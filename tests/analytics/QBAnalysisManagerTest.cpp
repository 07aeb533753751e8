// The analytics manager's start-up, its remote data and the two notifications the first
// scene binds the rest of the start-up to.
#include "analytics/QBAnalysisManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AnalyticsWorld.h"
#include "analytics/QBSessionAnalyticsManager.h"
#include "analytics/RemoteValuesReceiver.h"
#include "config/DeviceSettingsPayload.h"
#include "engine/RefResolver.h"
#include "services/AdInfo.h"

namespace wt {
namespace {

using nlohmann::json;

// Receives the fetched remote values as the ad controller does.
class ValuesCatcher : public Component, public RemoteValuesReceiver {
public:
    // Filled from a std::map, so the keys arrive sorted and not in the order the server listed
    // them.
    std::vector<std::string> keys;
    // Copy of the low-end entry taken inside the callback. Looking at the entry after the test's
    // steps could not show whether it was filled before or after the callback.
    std::string lowEndAtThatMoment;
    void OnRemoteConfigCompleteFetching(const std::map<std::string, ConfigValue>& values) override {
        for (const auto& [key, value] : values) keys.push_back(key);
        if (QBAnalysisManager* m = QBAnalysisManager::Instance(); m && m->remote_LowEndDevices)
            lowEndAtThatMoment = m->remote_LowEndDevices->DefaultValue_Json;
    }
};

class QBAnalysisManagerTest : public AnalyticsWorld {
protected:
    // Gives the position of the first line that contains the text, for comparing the order of log
    // lines. A missing line gives npos, the largest size_t, and so compares as later than the
    // lines that exist; check separately that the line is there.
    std::size_t LogIndex(std::string_view text) const {
        for (std::size_t i = 0; i < logLines().size(); ++i)
            if (logLines()[i].text.find(text) != std::string::npos) return i;
        return std::string::npos;
    }
    // Lets one test run several start-ups. The log is cleared after the restart so that lines from
    // the shutdown go too, and the probe's list is static, so it has to be emptied by hand.
    void FreshStart() {
        RestartEngine();
        ClearLog();
        ChainProbe::calls().clear();
    }
};

TEST_F(QBAnalysisManagerTest, AStartUpGrantsConsentsOpensTheGateAndRunsTheChainOnce) {
    QBAnalysisManager* m = LoadManager();
    ASSERT_NE(m, nullptr);
    // One frame is enough for the manager to ask for consents and begin the dependency check, but
    // not for the answer. The checks up to the longer step below rely on that gap.
    Step();
    EXPECT_EQ(backend->consentCalls(), 1);
    const std::map<ConsentType, ConsentStatus> granted{{ConsentType::AdStorage, ConsentStatus::Granted},
                                                       {ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                                       {ConsentType::AdUserData, ConsentStatus::Granted},
                                                       {ConsentType::AdPersonalization, ConsentStatus::Granted}};
    EXPECT_EQ(backend->consents(), granted);
    EXPECT_TRUE(LogContains("Checking Dependencies"));
    EXPECT_FALSE(m->sendAnalytics) << "the check answers in a later frame";

    // The device-tier entries are made from the tier manager's record at start.
    const AdsSettings& settings = *m->GetComponent<DeviceSettingsManager>()->_adsSettings;
    const std::string deviceJson = DeviceSettingsPayload::Write(settings.deviceSettings);
    ASSERT_EQ(m->remote_Data.size(), 2u);
    // These compare pointers, not contents: the named members and the list share the same entries,
    // so a value filled in through the list is seen through the names.
    EXPECT_EQ(m->remote_Data[0], m->remote_adsSettings);
    EXPECT_EQ(m->remote_Data[1], m->remote_LowEndDevices);
    EXPECT_EQ(m->remote_adsSettings->name, "Device_Settings");
    EXPECT_EQ(m->remote_adsSettings->type, RemoteDataEntry::DataType::JSON);
    EXPECT_EQ(m->remote_adsSettings->DefaultValue_Json, deviceJson);
    EXPECT_TRUE(LogContains("Defaul Device Json Settings " + deviceJson));
    EXPECT_TRUE(LogContains(R"(Defaul Low End Json Settings {"Devices":["Vivo 2007","OPPO CPH1853"]})"));

    // Long enough for the dependency check to answer and for the fetch that its notification
    // starts.
    StepSeconds(1);
    EXPECT_TRUE(m->sendAnalytics);
    EXPECT_TRUE(backend->defaultAppOpened());
    EXPECT_EQ(backend->crashReportingEnabled(), true);
    EXPECT_EQ(backend->dependencyChecks(), 1);
    // Nothing follows "remote:" because the server has no device settings here: the notification
    // still comes, and the tier manager's payload stays empty.
    EXPECT_EQ(ChainProbe::calls(), (std::vector<std::string>{"backend", "remote:"}));

    m->CustomEvent("Shop_Open");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"analytics_backend/Shop_Open"}));
    // An event sent without parameters is recorded with an empty array, not with null.
    EXPECT_EQ(record->Since(0, nullptr)[0].parameters, json::array());
}

TEST_F(QBAnalysisManagerTest, AFailedDependencyCheckSendsNothingButStillEndsTheStartUp) {
    backend->SetDependencyStatus(DependencyStatus::Unavailable);
    QBAnalysisManager* m = LoadManager();
    auto* session = MakeObjectWith<QBSessionAnalyticsManager>("Session");
    // Turns on the one-minute milestone, so that the session counter would have an event to send
    // if the gate were open.
    session->for1minutes = true;
    StepSeconds(1);

    EXPECT_FALSE(m->sendAnalytics);
    EXPECT_FALSE(backend->defaultAppOpened());
    // Crash reporting is switched on even though the analytics dependencies are unavailable.
    EXPECT_EQ(backend->crashReportingEnabled(), true);
    // The chain must go on after a failed check, because the scene binds the rest of the start-up
    // to this notification. Counting just "backend" leaves the outcome of the fetch out of the
    // matter.
    EXPECT_EQ(std::count(ChainProbe::calls().begin(), ChainProbe::calls().end(), "backend"), 1);
    EXPECT_EQ(LinesContaining("Analytics dependencies not available"), 1);

    const AdInfo paid{"Mintegral", "0000000000000001", "INTER", 0.02};
    for (AnalyticsType type : {AnalyticsType::ENGINE, AnalyticsType::BACKEND}) {
        m->analyticsType = type;
        m->CustomEvent("Remove_Ads_Success");
        m->AdAnalysis(AdType::INTERSTITIAL);
        m->AdAnalysis(BannerAdTypes::BANNER);
        m->PaidAdAnalytics("Interstitial", paid);
    }
    // With the second already stepped, this makes 63 seconds, past the first minute's milestone.
    StepSeconds(62);
    // The counter moves on even when its event is dropped, so a closed gate does not hold up the
    // session's own progress.
    EXPECT_EQ(session->currentMinutes, 1) << "the milestone still follows its flag";
    EXPECT_EQ(record->count(), 0u);
    EXPECT_FALSE(LogContains("QB_Session_1_Minutes"));
    EXPECT_EQ(std::count(ChainProbe::calls().begin(), ChainProbe::calls().end(), "backend"), 1);
}

TEST_F(QBAnalysisManagerTest, TheRemoteDeviceSettingsReachTheTierBeforeTheRemoteDataIsAnnounced) {
    const std::string payload = R"({"platform":"Android","androidSettings":[]})";
    // Set before the start because the fetch runs within it.
    remote->SetServerValues({{"Device_Settings", payload}, {"LowEndDevices", R"({"Devices":["Nokia 1"]})"}});
    QBAnalysisManager* m = StartManager();

    // The probe writes down the tier manager's payload at the moment it is called. Finding the
    // payload here proves that it was handed over before the announcement; a later hand-over would
    // leave "remote:" with nothing after it.
    EXPECT_EQ(ChainProbe::calls(), (std::vector<std::string>{"backend", "remote:" + payload}));
    EXPECT_EQ(m->GetComponent<DeviceSettingsManager>()->deviceSettingsJson, payload);
    EXPECT_EQ(m->remote_adsSettings->DefaultValue_Json, payload);
    EXPECT_TRUE(
        LogContains("<color=Green><b>Android Ads Settings Fetched Sucessfully Data: " + payload + "</b></color>"));
    EXPECT_TRUE(LogContains(
        R"(<color=Green><b>Low End Devices Ads Settings Fetched Sucessfully Data: {"Devices":["Nokia 1"]}</b></color>)"));
    EXPECT_TRUE(LogContains("Fetch completed successfully!"));
    EXPECT_TRUE(LogContains("<color=Green><b>Custom remote data fetched</b></color>"));
    // The line with the last fetch time comes a little after the fetch itself, so it needs these
    // extra frames.
    StepSeconds(0.2);
    EXPECT_TRUE(LogContains("Remote data loaded and ready (last fetch time "));
}

TEST_F(QBAnalysisManagerTest, AFetchThatFailsOrIsPendingKeepsTheDefaults) {
    struct Case {
        SandboxRemoteConfig::Outcome outcome;
        FetchFailureReason reason;
        const char* line;
        // How many times the remote data is announced: a failed fetch still announces it, so that
        // the start-up can go on, but a pending one has not ended and announces nothing.
        int announced;
    };
    const Case cases[] = {
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Throttled, "Fetch throttled until ", 1},
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Error, "Fetch failed for unknown reason", 1},
        {SandboxRemoteConfig::Outcome::Pending, FetchFailureReason::Error, "Latest Fetch call still pending.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FreshStart();
        // The server does hold a value, so an empty payload in the tier manager shows that the
        // failed fetch applied nothing, not that there was nothing to apply.
        remote->SetServerValues({{"Device_Settings", R"({"platform":"Android"})"}});
        remote->SetOutcome(c.outcome, c.reason);
        QBAnalysisManager* m = StartManager();
        EXPECT_EQ(m->GetComponent<DeviceSettingsManager>()->deviceSettingsJson, "");
        EXPECT_FALSE(LogContains("Fetched Sucessfully"));
        EXPECT_EQ(std::count(ChainProbe::calls().begin(), ChainProbe::calls().end(), "remote:"), c.announced);
        EXPECT_TRUE(LogContains(c.line));
        // A pending fetch writes no error and makes no announcement, so there is no order left to
        // check.
        if (c.announced == 0) continue;
        EXPECT_TRUE(LogContains("Fetch encountered an error."));
        // The notice, then the rest of the start-up, then why.
        std::size_t notice = LogIndex("<color=Red><b>Remote data not applied: the local default values stay in use");
        std::size_t announced = LogIndex("probe: remote");
        std::size_t why = LogIndex(c.line);
        // The order matters: the defaults are declared in use before the listeners run, and the
        // detailed reason is logged after them.
        EXPECT_LT(notice, announced);
        EXPECT_LT(announced, why);
    }
}

TEST_F(QBAnalysisManagerTest, AnEntryMatchesEveryKeyItsNameContainsAndTheLastListedWins) {
    struct Case {
        // A vector of pairs, since the outcome depends on the listing order and a map would sort
        // the keys.
        std::vector<std::pair<std::string, std::string>> values; // in the order the service lists them
        std::string expected;
        int announced;
    };
    const std::string fallback = R"({"Devices":["Vivo 2007","OPPO CPH1853"]})";
    // A value applies when its key is contained in the entry's name, with matching case. "Low" and
    // "ow" are both inside LowEndDevices, so listing the full key first and "ow" second ends with
    // "[2]" after two fills. Neither "low", which differs in case, nor "LowEndDevicesX", which is
    // longer than the name, is contained, so the default stays.
    const Case cases[] = {
        {{{"Low", "[3]"}}, "[3]", 1},
        {{{"Low", "[3]"}, {"LowEndDevices", "[full]"}}, "[full]", 2},
        {{{"LowEndDevices", "[full]"}, {"Low", "[3]"}}, "[3]", 2}, // the shorter key listed after the full one
        {{{"LowEndDevices", "[full]"}, {"ow", "[2]"}}, "[2]", 2},
        {{{"low", "[x]"}, {"LowEndDevicesX", "[x]"}}, fallback, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        FreshStart();
        remote->SetListedServerValues(c.values);
        QBAnalysisManager* m = StartManager();
        EXPECT_EQ(m->remote_LowEndDevices->DefaultValue_Json, c.expected);
        // Each matching key fills the entry and logs again, so the number of lines equals the
        // number of matches and not the number of entries.
        EXPECT_EQ(LinesContaining("Low End Devices Ads Settings Fetched Sucessfully Data: "), c.announced);
    }
}

TEST_F(QBAnalysisManagerTest, NumberEntriesHoldTheValueTruncatedTowardZero) {
    // The negative cases tell truncation from rounding down: -2.9 gives -2 and not -3, and -0.5
    // gives 0 and not -1. "1e3" shows that the text is read as a floating-point number first.
    const std::pair<const char*, int> cases[] = {{"2.9", 2}, {"-2.9", -2}, {"-0.5", 0}, {"12", 12}, {"1e3", 1000}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        FreshStart();
        remote->SetServerValues({{"Coins", text}});
        QBAnalysisManager* m =
            StartManager({{"remote_Data", {{{"name", "Coins"}, {"type", 0}, {"DefaultValue_Number", 5}}}}});
        // The scene's entries keep their places at the front and the device-tier ones are
        // appended, which is why index 0 below is Coins.
        ASSERT_EQ(m->remote_Data.size(), 3u) << "the scene's entry, then the two device-tier entries";
        EXPECT_EQ(m->remote_Data[0]->DefaultValue_Number, expected);
    }
}

TEST_F(QBAnalysisManagerTest, AnUnreadableValueEndsTheFillingPassAndTheStartUpGoesOn) {
    // The names sort in the same order as they are listed, so the pass meets A, then B, then C.
    // The bad value in the middle shows both sides: A keeps its new value and C is not reached.
    const json entries = {{{"name", "A_coins"}, {"type", 0}, {"DefaultValue_Number", 5}},
                          {{"name", "B_bonus"}, {"type", 0}, {"DefaultValue_Number", 5}},
                          {{"name", "C_flag"}, {"type", 2}, {"DefaultValue_Boolean", false}}};
    // The second value is a proper number but exceeds 2147483647, the largest 32-bit signed
    // integer, so it has to be refused and not wrapped.
    const std::pair<const char*, const char*> bad[] = {{"lots", "cannot be read as a number"},
                                                       {"3000000000", "beyond the range of a 32-bit whole number"}};
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        FreshStart();
        remote->SetServerValues({{"A_coins", "7"}, {"B_bonus", text}, {"C_flag", "true"}});
        QBAnalysisManager* m = StartManager({{"remote_Data", entries}});
        EXPECT_EQ(m->remote_Data[0]->DefaultValue_Number, 7) << "filled before the bad value";
        // The entry with the bad value keeps its default of 5; it is not reset to zero.
        EXPECT_EQ(m->remote_Data[1]->DefaultValue_Number, 5);
        EXPECT_FALSE(m->remote_Data[2]->DefaultValue_Boolean) << "the pass ended before it";
        EXPECT_TRUE(LogContains(message, LogType::Error));
        EXPECT_TRUE(LogContains("<color=Red><b>Remote data not applied: the local default values stay in use: "));
        EXPECT_FALSE(LogContains("Custom remote data fetched"));
        // Listeners are still notified after the pass has been cut short, so a bad value on the
        // server cannot hold up the start-up.
        EXPECT_EQ(ChainProbe::calls().back(), "remote:") << "the start-up still goes on";
    }
}

TEST_F(QBAnalysisManagerTest, EachTypeFillsItsOwnFieldAndIsAnnouncedWithItsNewValue) {
    remote->SetServerValues({{"Blob", R"({"a":1})"}, {"Flag", "yes"}, {"Title", "Safari"}});
    // Loaded without stepping, because the listeners below have to be in place before the fetch
    // fills the entries.
    QBAnalysisManager* m = LoadManager({{"remote_Data",
                                         {{{"name", "Blob"}, {"type", 3}},
                                          {{"name", "Flag"}, {"type", 2}},
                                          {{"name", "Title"}, {"type", 1}, {"DefaultValue_Number", 9}}}}});
    std::vector<std::string> announced;
    for (std::size_t i = 0; i < 3; ++i) {
        m->remote_Data[i]->onFetched = std::make_shared<RemoteDataEntry::RemoteEvent>();
        // The listener reads the entry it is given, so the text it builds shows whether the new
        // value was stored before the event was raised. It refers to the local list, which
        // outlives the steps below.
        m->remote_Data[i]->onFetched->Add(this, std::function<void(RemoteDataEntry&)>([&](RemoteDataEntry& e) {
                                              announced.push_back(e.name + "=" + e.DefaultValue_Json + "|" +
                                                                  (e.DefaultValue_Boolean ? "true" : "false") + "|" +
                                                                  e.DefaultValue_String);
                                          }));
    }
    StepSeconds(0.5);
    // Each text shows the JSON, boolean and string fields side by side, so a value written to the
    // wrong field would show up. "yes" is read as true.
    EXPECT_EQ(announced, (std::vector<std::string>{R"(Blob={"a":1}|false|)", "Flag=|true|", "Title=|false|Safari"}));
    EXPECT_EQ(m->remote_Data[2]->DefaultValue_Number, 9) << "only the field of its type";
}

TEST_F(QBAnalysisManagerTest, TheAdControllerIsHandedTheValuesAfterTheEntriesWereFilled) {
    remote->SetServerValues({{"LowEndDevices", "[1]"}, {"Banner", "true"}});
    LoadManager();
    // Created after the manager but before time moves on, so it exists by the time the fetch
    // completes.
    auto* catcher = MakeObjectWith<ValuesCatcher>("ValuesCatcher");
    StepSeconds(0.5);
    EXPECT_EQ(catcher->keys, (std::vector<std::string>{"Banner", "LowEndDevices"}));
    // Already the server's value and not the default, so a receiver may read the manager's entries
    // from within its callback.
    EXPECT_EQ(catcher->lowEndAtThatMoment, "[1]");
}

TEST_F(QBAnalysisManagerTest, ASecondManagerRemovesItsOwnObjectAndStartsNothing) {
    QBAnalysisManager* first = StartManager();
    WriteAsset("Scenes/Later",
               R"({"objects": [{"name": "LateAnalytics", "components": [{"type": "QBAnalysisManager"}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Later"));
    // Two frames give the second manager time to notice the first and its object time to be
    // removed.
    Step(2);
    EXPECT_EQ(QBAnalysisManager::Instance(), first);
    EXPECT_EQ(SceneRefResolver().Resolve("LateAnalytics"), nullptr);
    // The path shows that the first manager's object was moved under DontDestroyOnLoad, where
    // loading another scene leaves it alone.
    EXPECT_NE(SceneRefResolver().Resolve("DontDestroyOnLoad/AdController"), nullptr)
        << "the first one's object survives scene loads";
    // Still 1 after the second manager came and went: it gave up before asking for consents or
    // checking dependencies.
    EXPECT_EQ(backend->consentCalls(), 1);
    EXPECT_EQ(backend->dependencyChecks(), 1);
}

TEST_F(QBAnalysisManagerTest, WithoutATierRecordNoDeviceEntriesAreMade) {
    GameObject* bare = MakeObject("Bare");
    bare->AddComponent<DeviceSettingsManager>(); // its record is made only by the decision
    auto* m = bare->AddComponent<QBAnalysisManager>();
    Step();
    // With no settings record to write defaults from, the manager adds no entries and leaves the
    // named pointers null. Code that reads those pointers has to allow for that, as ValuesCatcher
    // does.
    EXPECT_TRUE(m->remote_Data.empty());
    EXPECT_EQ(m->remote_adsSettings, nullptr);
    EXPECT_FALSE(LogContains("Defaul "));
}

TEST_F(QBAnalysisManagerTest, TheAccessorSaysWhenThereIsNoManager) {
    // No scene was loaded, so there is no manager. The checked accessor returns null and logs an
    // error, and its caller still has to test the result.
    EXPECT_EQ(QBAnalysisManager::CheckedInstance(), nullptr);
    EXPECT_TRUE(
        LogContains("QBAnalysisManager instance is null. Make sure the instance is initialized before accessing it.",
                    LogType::Error));
}

} // namespace
} // namespace wt
