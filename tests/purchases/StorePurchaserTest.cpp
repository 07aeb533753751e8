// The store purchaser: start-up, buying, prices, restore and the hand-over to the hub.
#include "purchases/StorePurchaser.h"

#include <gtest/gtest.h>

#include "PurchasesWorld.h"
#include "config/AdConstants.h"
#include "engine/PreferenceStore.h"

namespace wt {
namespace {

class StorePurchaserTest : public PurchasesWorld {};

// The first purchaser stays the instance and its started state is shared, so one created later
// counts as initialised without starting the store again.
TEST_F(StorePurchaserTest, TheCatalogueIsRegisteredOnceAndTheStoreStartsInALaterFrame) {
    StorePurchaser* p = MakeStoreObject();
    // One step is shorter than the store's latency of 0.1 seconds, so the purchaser exists but the
    // store has not answered.
    Step();
    EXPECT_FALSE(p->IsInitialized());
    EXPECT_EQ(StorePurchaser::Instance(), p);
    StepSeconds(0.2);
    EXPECT_TRUE(p->IsInitialized());
    EXPECT_TRUE(LogContains("OnInitialized: PASS"));
    // The consumables are registered first, then the non-consumables, each in the order of its
    // list.
    EXPECT_EQ(store->StateJson()["registered"], (nlohmann::json{kCoins1, kCoins2, kRemoveAds}));

    // A second purchaser (another scene's) finds the store started: no second catalogue.
    ClearLog();
    StorePurchaser* second = MakeStoreObject();
    StepSeconds(0.2);
    EXPECT_TRUE(second->IsInitialized());
    // The sandbox would log this if it were initialised twice, so its absence shows that the
    // second purchaser did not try.
    EXPECT_FALSE(LogContains("Store sandbox: initialised already"));
    EXPECT_EQ(StorePurchaser::Instance(), p);
}

TEST_F(StorePurchaserTest, AFailedStartWithTheStoresMessageTakesTheTwoArgumentReport) {
    // With a message beside the reason the store uses the report that takes both; the next test
    // leaves the message out and gets the report with the reason alone.
    store->ApplyJson({{"initialization", "AppNotKnown"}, {"initializationMessage", "Unavailable in this region"}});
    StorePurchaser* p = StartedStore();
    EXPECT_TRUE(LogContains("On Initialized Failed"));
    EXPECT_FALSE(LogContains("OnInitializeFailed InitializationFailureReason:"));
    EXPECT_FALSE(p->IsInitialized());
}

TEST_F(StorePurchaserTest, AFailedStartIsLoggedWithItsReasonAndLeavesEveryOperationRefused) {
    store->ApplyJson({{"initialization", "PurchasingUnavailable"}});
    StorePurchaser* p = StartedStore();
    EXPECT_TRUE(LogContains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    EXPECT_FALSE(p->IsInitialized());

    p->BuyProductID(kRemoveAds);
    p->RestorePurchases();
    EXPECT_TRUE(LogContains("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(LogContains("RestorePurchases FAIL. Not initialized."));
    // The check for a started store comes before the app-open flag and the current product id are
    // set. A refused purchase therefore leaves no trace, unlike an unknown id on a started store,
    // which is refused after both are set.
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    EXPECT_TRUE(p->_currentProductID.empty());
    EXPECT_TRUE(store->StateJson()["dialog"].is_null());
}

TEST_F(StorePurchaserTest, BuyingBeforeTheStoreAnsweredStartsNothing) {
    StorePurchaser* p = MakeStoreObject();
    Step();
    p->BuyProductID(kCoins1);
    EXPECT_TRUE(LogContains("BuyProductID FAIL. Not initialized."));
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    // Steps past the store's start to show that the early request was dropped and not queued: no
    // dialog opens once the store is ready.
    StepSeconds(0.2);
    EXPECT_TRUE(store->StateJson()["dialog"].is_null());
}

TEST_F(StorePurchaserTest, AnIdOutsideTheCatalogueIsRefusedButStillSkipsTheNextAppOpen) {
    StorePurchaser* p = StartedStore();
    p->BuyProductID("com.example.unknown");
    EXPECT_TRUE(LogContains("BuyProductID:com.example.unknown FAIL. Not purchasing product, either is not found or "
                            "is not available for purchase"));
    // The flag and the product id are set before the catalogue is searched, so they change even
    // though no dialog opens.
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    EXPECT_EQ(p->_currentProductID, "com.example.unknown");

    // Cleared so that the check after the next purchase shows that purchase setting the flag
    // itself.
    AdConstants::IsAdWasShowing = false;
    p->BuyProductID(kCoins1);
    EXPECT_TRUE(LogContains(std::string("Purchasing product asychronously: '") + kCoins1 + "'"));
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    // While a purchase waits for the player, the dialog entry holds its product id.
    EXPECT_EQ(store->StateJson()["dialog"], kCoins1);
}

// Four requests give one price. The first comes before the store has started, the next two name no
// listed product, and only the last reaches the hub, with the price text from the catalogue.
TEST_F(StorePurchaserTest, PricesReachTheHubOnlyForListedProductsOfAStartedStore) {
    std::vector<std::string> prices;
    QBIAPListener::OnProductPriceSuccess.Add(
        &prices, std::function<void(const std::string&, const std::string&)>(
                     [&](const std::string& id, const std::string& price) { prices.push_back(id + "=" + price); }));
    StorePurchaser* p = MakeStoreObject();
    Step();
    p->getProductPrice(kCoins2); // not started yet
    StepSeconds(0.2);
    p->getProductPrice("");
    p->getProductPrice("com.example.unknown");
    p->getProductPrice(kCoins2);
    EXPECT_TRUE(LogContains("getProductPrice: Fail..."));
    EXPECT_EQ(prices, (std::vector<std::string>{std::string(kCoins2) + "=$3.99"}));
    EXPECT_TRUE(LogContains(std::string("ProductPriceInfoClassData: ") + kCoins2));
    EXPECT_TRUE(LogContains("ProductPriceInfoClassData: $3.99"));
}

TEST_F(StorePurchaserTest, RestoreRunsOnlyOnApplePlatforms) {
    StartedStore()->RestorePurchases();
    EXPECT_TRUE(LogContains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
    EXPECT_FALSE(LogContains("RestorePurchases started ..."));

    // On an iPhone the owned remove-ads comes back through ProcessPurchase, then the completion.
    StorePurchaser::ResetVariables();
    InstallStore("IPhonePlayer");
    store->ApplyJson({{"owned", {kRemoveAds}}});
    ClearLog();
    StorePurchaser* apple = StartedStore();
    // Start-up already delivers owned products through ProcessPurchase. Clearing the log again
    // means the line checked below can only come from RestorePurchases.
    ClearLog();
    apple->RestorePurchases();
    // The restore is answered after the store's latency, like the initialisation.
    StepSeconds(0.2);
    EXPECT_TRUE(LogContains("RestorePurchases started ..."));
    EXPECT_TRUE(LogContains(std::string("ProcessPurchase: PASS. Product: '") + kRemoveAds + "'"));
    EXPECT_TRUE(
        LogContains("RestorePurchases continuing: True. If no further messages, no purchases available to restore."));
}

TEST_F(StorePurchaserTest, FailuresAreLoggedWithTheStoreIdAndPassedOnByReasonName) {
    std::vector<std::string> failures;
    QBIAPListener::purchaseFail.Add(
        &failures, std::function<void(const std::string&)>([&](const std::string& e) { failures.push_back(e); }));
    StorePurchaser* p = StartedStore();
    p->BuyProductID(kCoins1);
    ConfirmDialog(false);
    // From here on a confirmed dialog ends in a decline, so the second failure comes from the
    // payment and not from the player.
    store->ApplyJson({{"purchase", "PaymentDeclined"}});
    p->BuyProductID(kCoins2);
    ConfirmDialog();
    // Listeners get only the name of the reason. The product id appears in the log line but is not
    // passed on.
    EXPECT_EQ(failures, (std::vector<std::string>{"UserCancelled", "PaymentDeclined"}));
    EXPECT_TRUE(LogContains(std::string("OnPurchaseFailed: FAIL. Product: '") + kCoins1 +
                            "', PurchaseFailureReason: UserCancelled"));
}

TEST_F(StorePurchaserTest, ReceiptsComeInTheStoresFormAndTheirSignatureIsNeverLogged) {
    std::vector<PurchaseEventArgs> bought;
    QBIAPListener::purchaseSuccess.Add(&bought, std::function<void(const PurchaseEventArgs&)>(
                                                    [&](const PurchaseEventArgs& a) { bought.push_back(a); }));
    StorePurchaser* p = StartedStore();
    p->BuyProductID(kCoins1);
    ConfirmDialog();
    ASSERT_EQ(bought.size(), 1u);
    const StoreProduct& product = bought[0].purchasedProduct;
    // The receipt is JSON nested in strings: Payload is a string holding an object, and its json
    // field is again a string holding the purchase. Each level needs its own parse.
    nlohmann::json receipt = nlohmann::json::parse(product.receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], product.transactionID);
    nlohmann::json payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(nlohmann::json::parse(payload["json"].get<std::string>())["productId"], kCoins1);
    const std::string signature = payload["signature"].get<std::string>();
    // An empty string is found in any text, so without this the search below would fail on each
    // line for the wrong reason.
    ASSERT_FALSE(signature.empty());

    // Logs the signature on purpose, once inside the receipt and once bare, to show that the log
    // itself keeps it out whatever the caller passes.
    Debug::Log("receipt: " + product.receipt);
    Debug::Log("signature: " + signature);
    for (const auto& line : logLines()) EXPECT_EQ(line.text.find(signature), std::string::npos) << line.text;
    EXPECT_EQ(product.metadata.isoCurrencyCode, "USD");
}

// What the store delivers with nobody waiting (payments left pending or unconfirmed by an
// earlier run) and what it delivers again after a crash.
TEST_F(StorePurchaserTest, APaymentNoButtonWaitedForIsKeptForItAndARedeliveredOneIsNotGrantedAgain) {
    int heard = 0;
    QBIAPListener::purchaseSuccess.Add(
        &heard, std::function<void(const PurchaseEventArgs&)>([&](const PurchaseEventArgs&) { ++heard; }));
    StorePurchaser* p = StartedStore();
    GameObject* shown = MakeObject("Coins");
    // Kept inactive while it is put together, so that the button first comes on show with its
    // product id and binding already set.
    shown->SetActive(false);
    auto* button = shown->AddComponent<QBIAPButton>();
    button->productId = kCoins1;
    Tally* tally = shown->AddComponent<Tally>();
    button->onPurchaseSuccess = {tally->To("success")};
    shown->SetActive(true);
    Step();

    // Asked for through the button, the payment is its own and nothing is kept.
    button->purchaseProduct();
    ConfirmDialog();
    EXPECT_EQ(tally->calls.size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("IAP_Undelivered_") + kCoins1));

    shown->SetActive(false); // off screen: the payment waits for it
    // Delivered straight to the purchaser with no purchase started. It is answered with Complete
    // although no button heard it, so the game and not the store must hold on to it until the
    // button is shown.
    ASSERT_EQ(p->ProcessPurchase({StoreProduct{kCoins1, {}, "{}", "T-1"}}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(tally->calls.size(), 1u) << "no button was waiting";
    for (int shows = 0; shows < 2; ++shows) { // the first show delivers it, the next has nothing kept
        shown->SetActive(false);
        shown->SetActive(true);
        Step();
        // The first show raises the count from 1 to 2, and the second leaves it there.
        EXPECT_EQ(tally->calls.size(), 2u);
    }

    // The hub is not cleared here, so the counter is still listening. The record that T-1 was
    // delivered has to outlive this reset, or the payment would be granted twice.
    StorePurchaser::ResetVariables(); // a new run, and the store delivers T-1 again
    EXPECT_EQ(p->ProcessPurchase({StoreProduct{kCoins1, {}, "{}", "T-1"}}), PurchaseProcessingResult::Complete);
    // One came from the button's purchase and one from the first T-1; the repeated T-1 adds
    // nothing.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(LogContains(std::string("ProcessPurchase: '") + kCoins1 + "' was delivered before"));
}

// Once the store is told Complete it has no reason to deliver a consumable again, so a grant still
// unsaved at that moment could be lost in a crash. ProcessPurchase must therefore run the
// listeners, save the preferences and only then return.
TEST_F(StorePurchaserTest, WhatAPurchaseGrantedIsOnDiskBeforeTheStoreIsToldItIsComplete) {
    // The handler sets a preference without saving it, which leaves the saving to ProcessPurchase.
    QBIAPListener::purchaseSuccess.Add(&engine(),
                                       std::function<void(const PurchaseEventArgs&)>(
                                           [](const PurchaseEventArgs&) { PlayerPrefs::SetInt("TotalCash", 1000); }));
    StorePurchaser* p = StartedStore();
    StoreProduct coins{kCoins1, {}, "{}", "T-1"};
    ASSERT_EQ(p->ProcessPurchase({coins}), PurchaseProcessingResult::Complete);
    EXPECT_FALSE(engine().prefs().HasPendingChanges());
}

} // namespace
} // namespace wt
