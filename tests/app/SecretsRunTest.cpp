// A whole driven story with known secrets in the settings: the SDK key, the attribution key
// and the store's receipt signature reach their services, and a coin pack is bought so that a
// receipt carries the signature, yet none of them is in a file of the run, on its standard
// output or error, or in any driver answer, while every state report is asked again and again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "ScratchDir.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kSdkKey = "SdkKey-Zq81xXw3Lm0PvT7yK4nR9sB2cF6hJ5dGe0Wn3Ux8";
constexpr const char* kAttributionKey = "AttrKey-Hc4Wm9Tq2Lx7Vb1Nf8Rz3Kp6Yd5";
constexpr const char* kSignature = "Sig+Rk2Tn8Wq5Yh3Mz7Lc1Vb9Xf4Jd6Gs0Pa/UeKi3Oq==";
constexpr const char* kCoins = "com.example.wildtrail.coins1000";
constexpr int kBatches = 60; // reports every 40 game seconds, past the end of the story
constexpr double kBatchSeconds = 40;

struct Secret {
    const char* name;
    std::string value;
};

const std::vector<Secret>& Secrets() {
    static const std::vector<Secret> secrets = {
        {"sdkKey", kSdkKey}, {"attributionKey", kAttributionKey}, {"receiptSignature", kSignature}};
    return secrets;
}

// The secrets text holds: whole, or cut to its first or last 12 characters, which masking
// of the whole value would let through.
std::vector<std::string> Leaks(const std::string& text) {
    std::vector<std::string> found;
    for (const Secret& s : Secrets())
        for (const std::string& piece : {s.value, s.value.substr(0, 12), s.value.substr(s.value.size() - 12)})
            if (text.find(piece) != std::string::npos) {
                found.push_back(s.name);
                break;
            }
    return found;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

json Get(const std::string& path, const std::string& component, const std::string& field) {
    return Cmd("get", {{"path", path}, {"component", component}, {"field", field}});
}

// Every driver command that reports state, and every field of the ads, analytics and
// purchase components that live through the whole run.
std::vector<json> Reports() {
    const std::string ads = "DontDestroyOnLoad/AdController", iap = "DontDestroyOnLoad/IAP";
    std::vector<json> commands = {Cmd("ads.state"),
                                  Cmd("store.state"),
                                  Cmd("switches"),
                                  Cmd("nativeads.state"),
                                  Cmd("review.set"),
                                  Cmd("alerts"),
                                  Cmd("scene"),
                                  Cmd("events", {{"since", 0}}),
                                  Cmd("tree", {{"path", "DontDestroyOnLoad"}})};
    const std::vector<std::pair<std::string, std::vector<std::string>>> fields = {
        {"AdController",
         {"isSmartBanner", "isAdaptiveBanner", "showBannerOnIntialization", "shouldHaveBannerBg", "bannerPosition",
          "NativeBannerPos", "shouldResetIntersititialTimeOnReward", "dontDestroyOnLoad", "isSdkInitialized",
          "mRecRetryAttempt", "interstitialRetryAttempt"}},
        {"DeviceSettingsManager",
         {"_adsSettingsPrefab", "_adsSettings", "deviceSettingsJson", "currentAndroidDevice", "lowendDevices",
          "lowEndDeviceSettings", "LimitAdsDeviceSettings", "LowMemoryAdsSettings"}},
        {"QBAnalysisManager",
         {"analyticsType", "remote_Data", "remote_adsSettings", "remote_LowEndDevices", "OnBackendInitialized",
          "OnRemoteConfigInitialized", "sendAnalytics"}},
    };
    for (const auto& [component, names] : fields)
        for (const std::string& field : names) commands.push_back(Get(ads, component, field));
    for (const char* field : {"_qBIAPListener", "IAP_SKUS_Consumables", "IAP_SKUS_NonConsumables", "_currentProductID"})
        commands.push_back(Get(iap, "StorePurchaser", field));
    commands.push_back(Get(ads + "/SessionAnalytics", "QBSessionAnalyticsManager", "currentMinutes"));
    return commands;
}

// The shop's coin pack bought and confirmed while the autopilot is still in the menu.
std::vector<json> Purchase() {
    return {
        Advance(2),
        Cmd("call",
            {{"path", "Menu/MenuCanvas/Shop/Coins1000"}, {"component", "QBIAPButton"}, {"method", "purchaseProduct"}}),
        Cmd("advance", {{"frames", 2}}),
        Cmd("store.state"),
        Cmd("store.set", {{"answer", "confirm"}}),
        Cmd("advance", {{"frames", 3}}),
        Cmd("log", {{"since", 0}})};
}

class SecretsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
        json settings = json::parse(in);
        settings["sdkKey"] = kSdkKey;
        settings["attributionKey"] = kAttributionKey;
        settings["store"]["receiptSignature"] = kSignature;
        std::ofstream(Settings()) << settings.dump(2);
    }

    fs::path Settings() const { return dir_ / "settings.json"; }

    ScratchDir dir_{"secrets"};
};

// The signature parameter of the first "transaction" the attribution SDK recorded, or null.
json AttributedSignature(const std::vector<json>& answers) {
    for (const json& a : answers)
        for (const json& e : a.value("events", json::array()))
            if (e["service"] == "attribution" && e["name"] == "transaction")
                for (const json& p : e["parameters"])
                    if (p[0] == "signature") return p[1];
    return nullptr;
}

TEST_F(SecretsRunTest, NoSecretReachesAFileTheLogOrAnAnswer) {
    ASSERT_EQ(Leaks(Read(Settings())).size(), Secrets().size()) << "the settings file holds every secret";

    std::vector<json> commands = Purchase();
    for (int k = 0; k < kBatches; ++k) {
        commands.push_back(Advance(kBatchSeconds));
        for (json& report : Reports()) commands.push_back(std::move(report));
        if (k % 10 == 0) commands.push_back(Cmd("log", {{"since", 0}}));
    }
    const ProgramRun run =
        RunProgram(dir_, "--headless --driver --autoplay --seed 11 --settings '" + Settings().string() + "'",
                   CommandLines(commands));
    ASSERT_EQ(run.status, 0) << "the story did not complete: " << run.err;
    const std::size_t purchase = Purchase().size();
    ASSERT_GT(run.answers.size(), purchase + Reports().size());

    // The secrets went where they belong: the ad SDK has its key, the store signed the
    // receipt with the configured signature, and the attribution client (made with its key)
    // took the purchase.
    EXPECT_EQ(run.answers[3]["store"]["dialog"], kCoins) << run.answers[3];
    EXPECT_TRUE(run.answers[4].value("ok", false)) << run.answers[4];
    const std::string log = run.answers[purchase - 1].dump();
    EXPECT_NE(log.find(std::string("ProcessPurchase: PASS. Product: '") + kCoins + "'"), std::string::npos);
    EXPECT_TRUE(run.answers[purchase + 1]["sdk"]["sdkKeySet"].get<bool>()) << run.answers[purchase + 1];
    EXPECT_EQ(AttributedSignature(run.answers), json({{"withheld", true}, {"length", std::string(kSignature).size()}}))
        << "the attribution SDK took no receipt with the configured signature";

    for (std::size_t k = 0; k < run.answers.size(); ++k) {
        EXPECT_TRUE(run.answers[k].value("ok", false))
            << "command " << k << ": " << commands[k] << " -> " << run.answers[k];
        EXPECT_TRUE(Leaks(run.answers[k].dump()).empty()) << "command " << k << ": " << commands[k];
    }
    EXPECT_TRUE(Leaks(run.out).empty()) << "standard output";
    EXPECT_TRUE(Leaks(run.err).empty()) << "standard error";
    std::vector<std::string> written;
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(dir_ / "data")) {
        if (!f.is_regular_file()) continue;
        written.push_back(f.path().filename().string());
        for (const std::string& leak : Leaks(Read(f.path()))) ADD_FAILURE() << leak << " is in " << f.path();
    }
    for (const char* file : {"wildtrail.log", "analytics.jsonl", "store.json", "prefs.db"})
        EXPECT_NE(std::find(written.begin(), written.end(), file), written.end()) << file << " was not written";
}

TEST_F(SecretsRunTest, ABrokenSettingsFileIsRefusedWithoutQuotingIt) {
    // The parser stops inside the key: cut off, or with an escape JSON does not have.
    const std::string start = std::string("{\n  \"sdkKey\": \"") + kSdkKey;
    for (const std::string& broken : {start, start + "\\q\"}"}) {
        std::ofstream(Settings()) << broken;
        const ProgramRun run = RunProgram(dir_, "--headless --settings '" + Settings().string() + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is not valid JSON at line 2, column "), std::string::npos) << run.err;
        EXPECT_TRUE(Leaks(run.out + run.err).empty()) << run.err;
    }
}

} // namespace
} // namespace wt::testing
