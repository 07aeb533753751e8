// Purchase buttons: the price after five real seconds, the result reaching the right
// button, what each purchase reports, and the end of the app-open suppression.
#include "purchases/QBIAPButton.h"

#include <gtest/gtest.h>

#include "PurchasesWorld.h"
#include "config/AdConstants.h"
#include "engine/Time.h"
#include "game/CoinPackGrant.h"

namespace wt {
namespace {

class QBIAPButtonTest : public PurchasesWorld {
protected:
    QBIAPButton* Bound(const std::string& name, const std::string& product) {
        QBIAPButton* b = MakeButton(name, product);
        Tally* t = b->gameObject().AddComponent<Tally>();
        b->onPurchaseSuccess = {t->To("success")};
        b->onPurchaseFail = {t->To("fail")};
        return b;
    }
    static const std::vector<std::string>& Calls(QBIAPButton* b) { return b->GetComponent<Tally>()->calls; }
};

TEST_F(QBIAPButtonTest, ThePriceIsAskedForOnceAfterFiveSecondsOfRealTimeEvenWhenPaused) {
    StartedStore();
    QBIAPButton* b = MakeButton("Coins", kCoins1);
    auto* label = MakeObjectWith<Text>("Price");
    label->text = "?";
    b->_priceTxt = label;
    QBIAPButton* other = MakeButton("Other", kCoins2);
    Step();
    EXPECT_EQ(label->text, "Loading...");
    Time::SetTimeScale(0); // the pause panel does not hold the price back
    StepSeconds(4.9);
    EXPECT_FALSE(b->isPriceLoaded);
    StepSeconds(0.2);
    EXPECT_TRUE(b->isPriceLoaded);
    EXPECT_EQ(b->_productPrice, "$0.99");
    EXPECT_EQ(label->text, "$0.99");
    EXPECT_EQ(other->_productPrice, "$3.99"); // each button takes only its own product's price
    EXPECT_TRUE(LogContains(std::string("OnProductPriceSuccess Product ID: ") + kCoins1 + " Price: $0.99"));
}

TEST_F(QBIAPButtonTest, APriceThatNeverComesLeavesLoadingAndIsNotAskedAgain) {
    store->ApplyJson({{"initialization", "NoProductsAvailable"}});
    StartedStore();
    QBIAPButton* b = MakeButton("Coins", kCoins1);
    StepSeconds(12);
    EXPECT_FALSE(b->isPriceLoaded);
    EXPECT_EQ(b->_productPrice, "Loading...");
}

// A waits on a pending payment while B's dialog is open: two buttons waiting at once.
class TwoWaitingButtons : public QBIAPButtonTest {
protected:
    void SetUp() override {
        StartedStore();
        a = Bound("A", kCoins1);
        b = Bound("B", kCoins2);
        Step();
        store->ApplyJson({{"purchase", "pending"}});
        a->purchaseProduct();
        ConfirmDialog();
        b->purchaseProduct();
        Step(2);
        ASSERT_TRUE(a->buying() && b->buying());
        ASSERT_TRUE(Calls(a).empty()) << "a pending payment grants nothing";
    }
    QBIAPButton* a = nullptr;
    QBIAPButton* b = nullptr;
};

TEST_F(TwoWaitingButtons, ASuccessReachesOnlyTheButtonOfItsProduct) {
    store->ResolvePending(true);
    Step(2);
    EXPECT_EQ(Calls(a), (std::vector<std::string>{"success"}));
    EXPECT_TRUE(Calls(b).empty());
    EXPECT_TRUE(b->buying());
}

TEST_F(TwoWaitingButtons, AFailureReachesBoth) {
    ConfirmDialog(false);
    EXPECT_EQ(Calls(a), (std::vector<std::string>{"fail"}));
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"fail"}));
    EXPECT_FALSE(a->buying() || b->buying());
}

// A gave up on B's failure; its payment, completing later while A is shown, still reaches it, once.
TEST_F(TwoWaitingButtons, APendingPaymentCompletingAfterItsButtonGaveUpStillReachesIt) {
    ConfirmDialog(false);
    store->ResolvePending(true);
    Step(2);
    EXPECT_EQ(Calls(a), (std::vector<std::string>{"fail", "success"}));
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(Calls(a), (std::vector<std::string>{"fail", "success"}));
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"fail"}));
}

TEST_F(QBIAPButtonTest, APurchaseIsReportedAndTheAppOpenSuppressionEndsOneGameSecondLater) {
    StartedStore();
    QBIAPButton* b = Bound("Coins", kCoins1);
    StepSeconds(5.1); // the price is in
    b->purchaseProduct();
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    ConfirmDialog();
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"success"}));
    // No analytics manager: no "_Success" event, but the backend hears the purchase directly.
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"IAP_Purchase"}));
    EXPECT_EQ(record->Since(0, nullptr)[0].parameters,
              nlohmann::json::parse(std::string(R"([["item_id", ")") + kCoins1 +
                                    R"("], ["price", "$0.99"], ["currency", "USD"]])"));

    Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(AdConstants::IsAdWasShowing); // game time stands still
    Time::SetTimeScale(1);
    StepSeconds(1.05);
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
}

TEST_F(QBIAPButtonTest, APurchaseUnderWayIsStillToldOfItsResultWhenThePriceArrivesMeanwhile) {
    StartedStore();
    QBIAPButton* b = Bound("Coins", kCoins1);
    Step();
    b->purchaseProduct(); // before the price
    StepSeconds(5.1);
    EXPECT_FALSE(b->isPriceLoaded); // the store's dialog has the app in the background
    ConfirmDialog();
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"success"}));
    StepSeconds(5.1);
    ASSERT_TRUE(b->isPriceLoaded);
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"success"}));
}

TEST_F(QBIAPButtonTest, PressingAgainDuringOnePurchaseGrantsItOnceAndARefusedPressLeavesTheButtonFree) {
    StorePurchaser* p = MakeStoreObject();
    QBIAPButton* b = MakeButton("Coins", kCoins1);
    b->gameObject().AddComponent<CoinPackGrant>();
    b->onPurchaseSuccess = {Binding{&b->gameObject(), "CoinPackGrant", "AddCoins", 1000, nullptr}};
    Step();
    b->purchaseProduct(); // the store has not answered its start yet: no purchase, nothing to wait for
    EXPECT_FALSE(b->buying());
    StepSeconds(0.2);
    ASSERT_TRUE(p->IsInitialized());
    b->purchaseProduct();
    b->purchaseProduct();
    EXPECT_TRUE(LogContains(std::string("QBIAPButton: the purchase of ") + kCoins1 + " is under way"));
    ConfirmDialog();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCash", 0), 1000);
    EXPECT_FALSE(b->buying());
}

} // namespace
} // namespace wt
