// Buying remove-ads in the real program's shop, through the store's purchase dialog, and
// getting it back on a restart and on a new install with the same store account; a coin pack
// whose payment completes only after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kRemoveAds = "com.example.wildtrail.removeads";

json AdsKey() { return Cmd("prefs.get", {{"key", "ADS_KEY"}, {"type", "int"}}); }

class StoreDriverTest : public ProgramFixture {
protected:
    // The answers of one run, each checked to be ok.
    static std::vector<json> Ok(const ProgramRun& run, std::size_t expected) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.answers.size(), expected) << run.err;
        for (const json& a : run.answers) EXPECT_TRUE(a.value("ok", false)) << a.dump();
        return run.answers;
    }
    static void ExpectNoAdvertsButRewarded(const json& sdk) {
        for (const char* format : {"interstitial", "banner", "appopen"})
            EXPECT_EQ(sdk[format]["loads"], 0) << format << " was requested: " << sdk.dump();
        EXPECT_GE(sdk["rewarded"]["loads"].get<int>(), 1) << sdk.dump();
    }
};

TEST_F(StoreDriverTest, RemoveAdsBoughtInTheShopStaysBoughtAcrossRestartsAndReinstalls) {
    ProgramRun buy =
        RunDriven(dir_, {
                            Advance(6),
                            Cmd("ads.state"),
                            Cmd("click", {{"path", "Menu/MenuCanvas/MainMenu/Shop"}}),
                            Advance(6),
                            Cmd("text", {{"path", "Menu/MenuCanvas/Shop/RemoveAds/Price"}}),
                            Cmd("click", {{"path", "Menu/MenuCanvas/Shop/RemoveAds"}}),
                            Cmd("advance", {{"frames", 2}}),
                            Cmd("store.state"),
                            Cmd("click", {{"path", "DontDestroyOnLoad/StorePurchaseDialog/Dialog/Confirm"}}),
                            Cmd("advance", {{"frames", 3}}),
                            AdsKey(),
                            Cmd("ads.state"),
                            Cmd("text", {{"path", "Menu/MenuCanvas/Shop/Message"}}),
                        });
    std::vector<json> a = Ok(buy, 14);
    ASSERT_EQ(a.size(), 14u);
    EXPECT_TRUE(a[1]["sdk"]["banner"]["visible"].get<bool>()) << "the banner shows before the purchase";
    EXPECT_EQ(a[4]["text"], "$2.99");
    EXPECT_EQ(a[7]["store"]["dialog"], kRemoveAds);
    EXPECT_EQ(a[10]["value"], 0);
    EXPECT_FALSE(a[11]["sdk"]["banner"]["visible"].get<bool>()) << "the banner hides at once";
    EXPECT_EQ(a[12]["text"], "Thank you!");
    EXPECT_TRUE(buy.Logged(std::string("ProcessPurchase: PASS. Product: '") + kRemoveAds + "'"));
    // One restore component on the screen: the purchase is restored, logged and removes adverts once.
    const std::string log = Read("data/wildtrail.log");
    const std::string restored = std::string("QBIAPRestore: callRestoreSuccess() Product ID: ") + kRemoveAds;
    int restores = 0;
    for (std::size_t at = 0; (at = log.find(restored, at)) != std::string::npos; ++at) ++restores;
    EXPECT_EQ(restores, 1);

    ProgramRun restart = RunDriven(dir_, {Advance(30), AdsKey(), Cmd("ads.state")});
    std::vector<json> r = Ok(restart, 4);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1]["value"], 0);
    ExpectNoAdvertsButRewarded(r[2]["sdk"]);

    // A new install on the same store account: the game's preferences are gone, the store's file is not.
    fs::remove(dir_ / "data" / "prefs.db");
    ProgramRun reinstall = RunDriven(dir_, {AdsKey(), Advance(30), AdsKey(), Cmd("ads.state")});
    std::vector<json> n = Ok(reinstall, 5);
    ASSERT_EQ(n.size(), 5u);
    EXPECT_FALSE(n[0]["exists"].get<bool>());
    EXPECT_EQ(n[2]["value"], 0);
    EXPECT_TRUE(reinstall.Logged(std::string("QBIAPRestore: callRestoreSuccess() Product ID: ") + kRemoveAds));
}

// The payment stays pending when the run ends and completes in the next one, with no purchase
// waiting for it: the coins come when the shop shows, once.
TEST_F(StoreDriverTest, ACoinPackPaidAfterARestartIsDeliveredWhenTheShopShows) {
    const json cash = Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}});
    const std::string shop = "Menu/MenuCanvas/MainMenu/Shop";
    Ok(RunDriven(dir_, {Advance(3), Cmd("store.set", {{"purchase", "pending"}}), Cmd("click", {{"path", shop}}),
                        Cmd("click", {{"path", "Menu/MenuCanvas/Shop/Coins1000"}}), Cmd("advance", {{"frames", 2}}),
                        Cmd("store.set", {{"answer", "confirm"}}), Advance(1)}),
       8);
    // Past the app-open advert that a second run shows over its splash.
    ProgramRun later = RunDriven(dir_, {Advance(9), Cmd("store.set", {{"pending", "complete"}}), Advance(1), cash,
                                        Cmd("click", {{"path", shop}}), Advance(1), cash,
                                        Cmd("click", {{"path", "Menu/MenuCanvas/Shop/Back"}}), Advance(1),
                                        Cmd("click", {{"path", shop}}), Advance(1), cash});
    const std::vector<json> a = Ok(later, 13);
    EXPECT_EQ(a[3]["value"], 0);
    EXPECT_EQ(a[6]["value"], 1000);
    EXPECT_EQ(a[11]["value"], 1000);
    EXPECT_TRUE(later.Logged("QBIAPButton: delivering a kept payment for com.example.wildtrail.coins1000"));
}

// The purchase event and the attribution SDK of a kept payment: its own price and currency,
// also before the shop's labels have loaded, and its receipt to the attribution SDK once.
TEST_F(StoreDriverTest, AKeptPaymentIsReportedAtItsPriceAndAttributedOnce) {
    const std::string shop = "Menu/MenuCanvas/MainMenu/Shop";
    const auto buy = [](const char* pack, const char* outcome) {
        return std::vector<json>{Cmd("store.set", {{"purchase", outcome}}),
                                 Click("Menu/MenuCanvas/Shop/" + std::string(pack)), Cmd("advance", {{"frames", 2}}),
                                 Cmd("store.set", {{"answer", "confirm"}}), Advance(1)};
    };
    std::vector<json> script = {Advance(3), Click(shop)};
    for (const json& c : buy("Coins1000", "pending")) script.push_back(c);
    // Another pack's failure: the first pack's button gives up waiting, so its payment is kept.
    for (const json& c : buy("Coins5000", "PaymentDeclined")) script.push_back(c);
    script.push_back(Cmd("store.set", {{"pending", "complete"}}));
    script.push_back(Advance(1));
    script.push_back(Cmd("events", {{"since", 0}}));
    ProgramRun run = RunDriven(dir_, script);
    const std::vector<json> a = Ok(run, script.size() + 1);
    ASSERT_EQ(a.size(), script.size() + 1);
    const std::size_t events = script.size() - 1;
    std::vector<json> purchases;
    int attributed = 0;
    for (const json& e : a[events]["events"]) {
        if (e["name"] == "IAP_Purchase") purchases.push_back(e["parameters"]);
        if (e["service"] == "attribution" && e["name"] == "transaction") ++attributed;
    }
    ASSERT_EQ(purchases.size(), 1u) << a[events];
    EXPECT_EQ(purchases[0], json::parse(R"([["item_id", "com.example.wildtrail.coins1000"], ["price", "$0.99"],
                                            ["currency", "USD"]])"));
    EXPECT_EQ(attributed, 1);
    EXPECT_TRUE(run.Logged("QBIAPButton: delivering a kept payment for com.example.wildtrail.coins1000"));
}

TEST_F(StoreDriverTest, TheDriverSteersTheStoresAnswersAndRefusesUnknownKnobs) {
    ProgramRun run = RunDriven(dir_, {
                                         Cmd("store.set", {{"initialization", "AppNotKnown"}}),
                                         Advance(3),
                                         Cmd("store.state"),
                                         Cmd("store.set", {{"owned", {"com.example.wildtrail.coins1000"}}}),
                                         Cmd("store.set", {{"purchase", "NoSuchReason"}}),
                                         Cmd("store.set", {{"answer", "confirm"}}),
                                     });
    ASSERT_EQ(run.answers.size(), 7u) << run.err;
    EXPECT_FALSE(run.answers[2]["store"]["initialized"].get<bool>());
    EXPECT_FALSE(run.answers[2]["purchaser"]["initialized"].get<bool>());
    EXPECT_TRUE(run.Logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    for (std::size_t k : {3u, 4u, 5u}) EXPECT_FALSE(run.answers[k]["ok"].get<bool>()) << run.answers[k].dump();
}

} // namespace
} // namespace wt::testing
