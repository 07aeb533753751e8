// Owned products coming back: the store's re-delivery at start-up, the restore component,
// the native bridge's restore result and its text form.
#include "purchases/QBIAPRestore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PurchasesWorld.h"
#include "purchases/IAPRestoreIDs.h"
#include "purchases/QBIAPAndroid.h"

namespace wt {
namespace {

class RestoreTest : public PurchasesWorld {};

// Both passes share one world, so each resets the static state, installs its own store and
// destroys its store object at the end. The product is processed in both passes, but ADS_KEY drops
// from 1 to 0 only when the restore component is there to act on it.
TEST_F(RestoreTest, AnOwnedRemoveAdsComesBackAtStartUpAndRemovesAdvertsOnlyWithARestoreComponent) {
    for (bool withRestore : {false, true}) {
        SCOPED_TRACE(withRestore ? "with a restore component" : "without one");
        PlayerPrefs::SetInt("ADS_KEY", 1);
        StorePurchaser::ResetVariables();
        ClearHub();
        InstallStore("Android");
        // Ownership has to be set before the store starts, because the re-delivery is part of
        // start-up.
        store->ApplyJson({{"owned", {kRemoveAds}}});
        // Otherwise the ProcessPurchase line of the first pass would satisfy the check in the
        // second.
        ClearLog();
        StorePurchaser* p = StartedStore(withRestore);
        EXPECT_TRUE(LogContains(std::string("ProcessPurchase: PASS. Product: '") + kRemoveAds + "'"));
        EXPECT_EQ(PlayerPrefs::GetInt("ADS_KEY", 1), withRestore ? 0 : 1);
        EXPECT_EQ(LogContains(std::string("QBIAPRestore: callRestoreSuccess() Product ID: ") + kRemoveAds),
                  withRestore);
        // Keeps the first pass's purchaser and hub from living on beside those of the second.
        Destroy(&p->gameObject());
        Step();
    }
}

TEST_F(RestoreTest, EverySuccessAndFailureReachesTheRestoreNotificationsWhoeverStartedThePurchase) {
    StorePurchaser* p = StartedStore(true);
    Tally* t = MakeObjectWith<Tally>("Shop");
    // To() without a name records what the notification passes on, so the bought coins appear as
    // their product id, while the cancelled purchase adds an entry without one.
    restore->onRestoreSuccess = {t->To()};
    restore->onRestoreFail = {t->To()};
    p->BuyProductID(kCoins1);
    ConfirmDialog();
    p->BuyProductID(kCoins2);
    ConfirmDialog(false);
    EXPECT_EQ(t->calls, (std::vector<std::string>{kCoins1, ""}));
    EXPECT_EQ(PlayerPrefs::GetInt("ADS_KEY", 1), 1) << "only the remove-ads product removes adverts";
}

TEST_F(RestoreTest, TheStoreAccountOutlivesTheGamesPreferencesAsANewInstallWithTheSameAccount) {
    StorePurchaser* p = StartedStore(true);
    p->BuyProductID(kRemoveAds);
    ConfirmDialog();
    p->BuyProductID(kCoins1);
    ConfirmDialog();
    EXPECT_EQ(PlayerPrefs::GetInt("ADS_KEY", 1), 0);
    // The account is the store's own state, kept apart from PlayerPrefs, which is why it can bring
    // remove-ads back after the preferences are deleted.
    nlohmann::json account = store->StateJson()["account"];
    ASSERT_EQ(account["owned"].size(), 1u); // the coins were used up once confirmed
    EXPECT_EQ(account["owned"][0]["productId"], kRemoveAds);
    EXPECT_TRUE(account["unconfirmed"].empty());

    // A new install: fresh preferences, a new store client on the same account file.
    PlayerPrefs::DeleteAll();
    // Saved before the engine restarts, so that the deletion is what the new run finds and not the
    // stored 0 of ADS_KEY.
    PlayerPrefs::Save();
    StorePurchaser::ResetVariables();
    ClearHub();
    InstallStore("Android");
    RestartEngine();
    // The key is gone, so this reads the default of 1. Only the store's start below brings it back
    // to 0, through the restore component.
    EXPECT_EQ(PlayerPrefs::GetInt("ADS_KEY", 1), 1);
    StartedStore(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ADS_KEY", 1), 0);
    // The secret parts of receipts never reach the account file.
    std::ifstream in(dataDir() / "store.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("signature"), std::string::npos);
}

// Calls ProcessPurchase directly, as a store would that repeats a delivery. A repeated consumable
// must still be answered with Complete, but must not reach the listeners again; a non-consumable
// may, since owning it twice changes nothing.
TEST_F(RestoreTest, AConsumableDeliveredTwiceIsConfirmedTwiceButGrantedOnce) {
    StorePurchaser* p = StartedStore(true);
    Tally* t = MakeObjectWith<Tally>("Shop");
    restore->onRestoreSuccess = {t->To()};
    // The transaction id is fixed here and the same arguments are used in both rounds, which makes
    // the second round a repeat and not a new purchase.
    PurchaseEventArgs coins = store->Receipted(*store->Listed(kCoins1), "GPA.3300-00000042");
    PurchaseEventArgs removeAds = store->Receipted(*store->Listed(kRemoveAds), "GPA.3300-00000043");
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(p->ProcessPurchase(coins), PurchaseProcessingResult::Complete);
        EXPECT_EQ(p->ProcessPurchase(removeAds), PurchaseProcessingResult::Complete);
    }
    // Round one adds the coins and remove-ads; round two adds only remove-ads, so three entries
    // come from four deliveries.
    EXPECT_EQ(t->calls, (std::vector<std::string>{kCoins1, kRemoveAds, kRemoveAds}));
    EXPECT_TRUE(LogContains(std::string("ProcessPurchase: '") + kCoins1 +
                            "' was delivered before; confirmed, not granted again"));
}

TEST_F(RestoreTest, APaymentCompletedWhileTheGameWasClosedIsDeliveredAtTheNextStartOnce) {
    StorePurchaser* p = StartedStore();
    store->ApplyJson({{"purchase", "pending"}});
    p->BuyProductID(kCoins2);
    ConfirmDialog();
    EXPECT_EQ(store->StateJson()["account"]["pending"].size(), 1u);

    // The game ends; the payment clears; each later start is a fresh client on the same account.
    std::vector<std::string> delivered;
    // Acts as closing and reopening the game. The handler is added after ClearHub, which would
    // otherwise remove it, and before the store starts, so that it hears deliveries made during
    // start-up.
    auto restart = [&] {
        StorePurchaser::ResetVariables();
        ClearHub();
        QBIAPListener::purchaseSuccess.Add(
            &delivered, std::function<void(const PurchaseEventArgs&)>(
                            [&](const PurchaseEventArgs& a) { delivered.push_back(a.purchasedProduct.id); }));
        InstallStore("Android");
        RestartEngine();
    };
    restart();
    // The payment clears before any purchaser of the new run exists, so the delivery has to wait
    // for StartedStore. The store here is already the new client, which knows the payment from the
    // account.
    store->ResolvePending(true);
    StartedStore();
    EXPECT_EQ(delivered, (std::vector<std::string>{kCoins2}));
    // A second restart shows that the confirmed payment is not delivered again: the list still
    // holds one entry.
    restart();
    StartedStore();
    EXPECT_EQ(delivered, (std::vector<std::string>{kCoins2})) << "a confirmed consumable is used up";
    EXPECT_TRUE(store->StateJson()["account"]["unconfirmed"].empty());
}

// Parse never fails outright: a field that is missing or has the wrong type falls back to its
// default, -1 for status and 0 for count, and text that is not a JSON object gives all defaults.
TEST_F(RestoreTest, TheRestoreResultReadsWhatItCanAndShowsItsTextForm) {
    struct Case {
        const char* json;
        int status;
        int count;
        std::vector<std::string> ids;
        const char* text;
    };
    // In the third case the status is a string and so becomes -1, the count 99999999999 does not
    // fit a 32-bit int and becomes 0, and of the three ids only the string "a" is kept. In the
    // text form each id adds " [index] id : " after "productIds: ", hence the two spaces before
    // [0].
    const Case cases[] = {
        {R"({"status":1,"count":2,"productIds":["a","b"]})",
         1,
         2,
         {"a", "b"},
         "status: 1 count: 2 productIds:  [0] a :  [1] b : "},
        {R"({"count":0,"productIds":[]})", -1, 0, {}, "status: -1 count: 0 productIds: "},
        {R"({"status":"1","count":99999999999,"productIds":["a",7,null]})",
         -1,
         0,
         {"a"},
         "status: -1 count: 0 productIds:  [0] a : "},
        {"not json", -1, 0, {}, "status: -1 count: 0 productIds: "},
        {"[1,2]", -1, 0, {}, "status: -1 count: 0 productIds: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        IAPRestoreIDs ids = IAPRestoreIDs::Parse(c.json);
        EXPECT_EQ(ids.status, c.status);
        EXPECT_EQ(ids.count, c.count);
        EXPECT_EQ(ids.productIds, c.ids);
        EXPECT_EQ(ids.ToString(), c.text);
    }
}

TEST_F(RestoreTest, TheNativeBridgeAnswersThroughTheHubAndRestoresOnlyOnAndroid) {
    StartedStore();
    std::vector<std::string> results;
    // Listens on the hub and not on the client, since the restore result comes back as a hub
    // event.
    QBIAPListener::purchaseRestore.Add(&results, std::function<void(const IAPRestoreIDs&)>(
                                                     [&](const IAPRestoreIDs& r) { results.push_back(r.ToString()); }));
    bridge->testAccount().SetOwned({kRemoveAds}); // the plugin restores its own test account's products
    QBIAPAndroid& bridgeClient = QBIAPAndroid::Instance();
    ASSERT_TRUE(bridgeClient.qbiap);
    bridgeClient.restorePurchases();
    Step(2);
    EXPECT_EQ(results,
              (std::vector<std::string>{std::string("status: 1 count: 1 productIds:  [0] ") + kRemoveAds + " : "}));
    // The two set-up calls come before the restore, and each happens once.
    EXPECT_EQ(bridge->calls(),
              (std::vector<std::string>{"setContextAndActivity", "initializeIAPSdk", "restorePurchase"}));

    // Elsewhere the bridge's restore is not called at all.
    Services::Reset();
    PurchasesWorld::InstallStore("IPhonePlayer");
    // Services::Reset dropped the settings installed by the constructor, so the plugin class has
    // to be supplied again.
    Services::Install<BuildSettings>(std::make_shared<BuildSettings>([](std::string_view key) {
        return key == "nativeStorePluginClass" ? SandboxNativeStoreBridge::kClassName : "";
    }));
    // Instance() is asked for again, not reused through bridgeClient, because the services it was
    // set up with are gone. The new bridge sees the two set-up calls but no restorePurchase.
    QBIAPAndroid::Instance().restorePurchases();
    EXPECT_EQ(bridge->calls(), (std::vector<std::string>{"setContextAndActivity", "initializeIAPSdk"}));
}

} // namespace
} // namespace wt
