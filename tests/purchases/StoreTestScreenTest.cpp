// The store test screen over the native store bridge, and the store sandbox's settings.
#include "purchases/QBIAPExample.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AsNobody.h"
#include "PurchasesWorld.h"
#include "services/StoreAccount.h"

namespace wt {
namespace {

// The world with the store test screen wired by hand; the tests read its results from the two Text
// components and from the saved "dummycoins" balance.
class StoreTestScreenTest : public PurchasesWorld {
protected:
    // The store object comes first, and the texts and product ids are set before the Step, so the
    // screen's first frame already finds them. Callers may therefore read coinsText as soon as
    // this returns.
    QBIAPExample* MakeScreen() {
        MakeStoreObject();
        auto* screen = MakeObjectWith<QBIAPExample>("StoreTest");
        screen->coinsText = MakeObjectWith<Text>("Coins");
        screen->messageText = MakeObjectWith<Text>("Message");
        screen->productIds = {kRemoveAds, kCoins1, kCoins2};
        Step();
        return screen;
    }
    static std::string Message(QBIAPExample* s) { return s->messageText->text; }
};

TEST_F(StoreTestScreenTest, PricesPurchasesAndRestoresGoThroughTheBridgeAndShowTheirResults) {
    // The balance has to be saved before the screen exists, because its first frame is what puts
    // it into coinsText.
    PlayerPrefs::SetInt("dummycoins", 5);
    QBIAPExample* s = MakeScreen();
    EXPECT_EQ(s->coinsText->text, "5");

    // A price arrives as two log lines, the product id and then the price text, and not in
    // messageText.
    s->getItemPrice(kCoins2);
    Step(2);
    EXPECT_TRUE(LogContains(std::string("QBIAPExample: QBIAPListener_OnProductPriceSuccess: ") + kCoins2));
    EXPECT_TRUE(LogContains("QBIAPExample: QBIAPListener_OnProductPriceSuccess: $3.99"));

    // The saved balance was 5, so 5 + 120 gives the 125 that coinsText shows below.
    s->purchaseItem(kCoins1); // item 1: 120 pretend coins
    Step(2);
    EXPECT_EQ(Message(s), "120 coins purchased");
    EXPECT_EQ(s->coinsText->text, "125");
    // An item without coins gets the general success message; an id outside productIds, tried
    // next, gets the failure message.
    s->purchaseItem(kRemoveAds);
    Step(2);
    EXPECT_EQ(Message(s), "Item Purchase Successfully");
    s->purchaseItem("com.example.unknown");
    Step(2);
    EXPECT_EQ(Message(s), "Fail To Purchase Item");

    // Two purchases succeeded above, but the restore lists one product: the coins are missing from
    // it and remove-ads stands at index 0.
    s->restoreItems();
    Step(2);
    EXPECT_EQ(Message(s), std::string("status: 1 count: 1 productIds:  [0] ") + kRemoveAds + " : ");
    // The console's purchases go to its test account: the player's account owns nothing.
    EXPECT_TRUE(store->account().entries(StoreAccount::List::Owned).empty());
}

TEST_F(StoreTestScreenTest, SampleItemsBeyondTheFourDoNothing) {
    QBIAPExample* s = MakeScreen();
    // Items count from 0. With no saved balance, item 3 adds 100 and item 2 adds 30, which makes
    // the 130 checked below.
    s->itemPurchaseSuccess(3);
    EXPECT_EQ(Message(s), "100 coins purchased");
    s->itemPurchaseSuccess(2);
    EXPECT_EQ(PlayerPrefs::GetInt("dummycoins", 0), 130);
    // One index past the end and one before the start: the message must still be that of item 2
    // and the balance still 130.
    s->itemPurchaseSuccess(4);
    s->itemPurchaseSuccess(-1);
    EXPECT_EQ(Message(s), "30 coins purchased");
    EXPECT_EQ(PlayerPrefs::GetInt("dummycoins", 0), 130);
}

TEST_F(StoreTestScreenTest, BadStoreSettingsAreRefusedWithTheKeyThatIsWrong) {
    using nlohmann::json;
    // Each case pairs settings with a piece of text that the exception must contain. The second
    // product list leaves the price out altogether, while the first has a full entry with a wrong
    // type.
    const std::pair<json, const char*> cases[] = {
        {json::array(), "must be an object"},
        {{{"latencySeconds", -1}}, "latencySeconds"},
        {{{"initialization", "Broken"}}, "initialisation failure reason"},
        {{{"products", {{{"id", "x"}, {"type", "gift"}, {"price", 1}, {"priceText", "$1"}, {"currency", "USD"}}}}},
         "consumable or nonConsumable"},
        {{{"products", {{{"id", "x"}, {"type", "consumable"}, {"priceText", "$1"}, {"currency", "USD"}}}}}, "price"},
        {{{"colour", "red"}}, "unknown store setting"},
    };
    for (const auto& [settings, message] : cases) {
        SCOPED_TRACE(settings.dump());
        try {
            SandboxStore::OptionsFromJson(settings);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // The driver's knobs are all or nothing.
    EXPECT_THROW(store->ApplyJson({{"purchase", "pending"}, {"owned", {kCoins1}}}), std::invalid_argument);
    // The refused call also carried a purchase value; finding "success" here shows that no half of
    // it was applied.
    EXPECT_EQ(store->StateJson()["nextPurchase"], "success");
}

TEST_F(StoreTestScreenTest, ADamagedAccountFileIsMovedAsideUnderItsOwnNumberAndTheAccountStartsEmpty) {
    const std::filesystem::path file = dataDir() / "store.json";
    // Cut short, then nested far deeper than any account: each gets its own numbered copy.
    const std::string damaged[] = {"{\"owned\": [", std::string(200000, '[') + std::string(200000, ']')};
    for (std::size_t n = 0; n < std::size(damaged); ++n) {
        // The temporary stream is closed at the end of this statement, so the damaged text is on
        // disk before the account opens the file.
        std::ofstream(file) << damaged[n];
        StoreAccount account(file);
        EXPECT_TRUE(account.entries(StoreAccount::List::Owned).empty());
        EXPECT_TRUE(LogContains("Store sandbox: the account file is damaged", LogType::Warning));
        // Saving must work again after the damaged file has gone aside. The second StoreAccount on
        // the next line reads the file afresh, which proves that the entry reached the disk and
        // not just memory.
        account.Add(StoreAccount::List::Owned, {kRemoveAds, account.NewTransactionId()});
        EXPECT_TRUE(StoreAccount(file).Holds(StoreAccount::List::Owned, kRemoveAds));
    }
    // Copies are numbered from 1, so damaged[0] is expected in "store.json.damaged-1" and
    // damaged[1] in "store.json.damaged-2", byte for byte.
    for (std::size_t n = 0; n < std::size(damaged); ++n) {
        std::ifstream in(dataDir() / ("store.json.damaged-" + std::to_string(n + 1)));
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), damaged[n]) << "copy " << n + 1;
    }
}

TEST_F(StoreTestScreenTest, AnAccountFileThatCannotBeReadNowIsNeverReplaced) {
    const std::filesystem::path file = dataDir() / "store.json";
    // A healthy account with one owned item is written first; its exact bytes are kept to compare
    // with at the end.
    StoreAccount(file).Add(StoreAccount::List::Owned, {kRemoveAds, "GPA.3300-00000001"});
    std::stringstream before;
    before << std::ifstream(file).rdbuf();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Only the file is out of reach: its folder would let a new account replace it.
    for (const auto& dir : {dataDir().parent_path(), dataDir()})
        std::filesystem::permissions(dir, std::filesystem::perms::all);
    testing::AsNobody([&] {
        // The unreadable file gives an empty account that still accepts an Add, but that entry
        // must not overwrite the file.
        StoreAccount account(file);
        EXPECT_TRUE(account.entries(StoreAccount::List::Owned).empty());
        account.Add(StoreAccount::List::Unconfirmed, {kCoins1, account.NewTransactionId()});
    });
    EXPECT_TRUE(
        LogContains("Store sandbox: the account file " + file.string() + " cannot be read now", LogType::Error));
    // Unreadable is not the same as damaged: the file must not be moved aside either.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "store.json.damaged-1"));
    // The test needs its own access back before it can compare the contents.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::stringstream after;
    after << std::ifstream(file).rdbuf();
    EXPECT_EQ(after.str(), before.str());
    EXPECT_TRUE(StoreAccount(file).Holds(StoreAccount::List::Owned, kRemoveAds));
}

} // namespace
} // namespace wt
