// Install attribution: the SDK's start, purchase reports from store receipts, and the
// app-tracking flag.
#include "analytics/AttributionSdkInitializer.h"

#include <gtest/gtest.h>

#include "AnalyticsWorld.h"
#include "analytics/GoogleAppTrackingConstants.h"
#include "analytics/GooglePlayReceipt.h"
#include "engine/PlayerPrefs.h"
#include "services/AdMediationService.h"
#include "services/PurchaseEventArgs.h"

namespace wt {
namespace {

using nlohmann::json;

// Follows a purchase from the store's receipt text to the transaction the attribution client
// holds, and to the line written to the analytics file. The receipt is built here in its nested
// form, parsed by GooglePlayReceipt and reported by AttributionSdkInitializer. The initializer has
// to be started first, because its client exists only when the build settings supply a key. The
// tests also check that the key and the receipt's contents stay out of the log and the file.
constexpr const char* kPurchaseData =
    R"({"orderId":"GPA.3381-0043","productId":"coins_5000","purchaseToken":"tok-ab12"})";
constexpr const char* kSignature = "c2lnbmF0dXJlLW9mLXRoZS1zdG9yZQ==";

// Builds three layers: the receipt is JSON, its Payload is a string holding JSON, and the "json"
// member inside that is again a string. The parser has to decode twice and hand the innermost text
// on as it is.
std::string GooglePlayReceiptText() {
    json payload = {{"json", kPurchaseData}, {"signature", kSignature}, {"skuDetails", "{}"}};
    return json{{"Store", "GooglePlay"}, {"TransactionID", "GPA.3381-0043"}, {"Payload", payload.dump()}}.dump();
}

PurchaseEventArgs Purchase(std::string receipt) { return {{"coins_5000", {"€4.99", 4.99, "EUR"}, std::move(receipt)}}; }

class AttributionTest : public AnalyticsWorld {
protected:
    // The frame step is needed because the component connects in its start-up and not when it is
    // added.
    AttributionSdkInitializer* StartInitializer() {
        auto* a = MakeObjectWith<AttributionSdkInitializer>("Attribution");
        Step();
        return a;
    }
    // Gives null when the SDK was never started, so tests that expect a client check for it or
    // start the initializer first.
    std::shared_ptr<SandboxAttributionClient> Client() const {
        return attribution->clients().empty() ? nullptr : attribution->clients().front();
    }
};

TEST_F(AttributionTest, TheSdkStartsOnceForTheKeyOfTheSettingsWhichIsNeverShown) {
    AttributionSdkInitializer* a = StartInitializer();
    EXPECT_EQ(AttributionSdkInitializer::Instance(), a);
    ASSERT_EQ(attribution->clients().size(), 1u);
    EXPECT_EQ(Client()->key(), kAttributionKey);
    EXPECT_EQ(Client()->storeType(), AppStoreType::GooglePlay);
    EXPECT_EQ(Client()->connects(), 1);
    EXPECT_TRUE(Client()->subscribedToImpressions());

    // The subscription hands the SDK every paid impression, once.
    a->AttributionConnect();
    Services::Get<AdMediationService>()
        .Events(AdFormat::Banner)
        .OnAdRevenuePaidEvent.Invoke("0000000000000003", AdInfo{"Mintegral", "0000000000000003", "BANNER", 0.004});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"attribution/impression"}));
    EXPECT_EQ(record->Since(0, nullptr)[0].parameters,
              json::parse(R"([["ad_network", "Mintegral"], ["ad_unit", "0000000000000003"], ["ad_format", "BANNER"],
                              ["revenue", 0.004], ["currency", "USD"]])"));

    // Even a line that quotes the key on purpose must come out without it, so the log itself has
    // to remove the key.
    Debug::Log(std::string("a line that quotes ") + kAttributionKey);
    EXPECT_FALSE(LogContains(kAttributionKey));
    json fields;
    EXPECT_FALSE(Registry::GetField(*a, "attributionKey", fields)) << "not readable by the driver";
}

TEST_F(AttributionTest, AGooglePlayPurchaseIsOneTransactionWithItsPriceAndNoSecretInTheFile) {
    AttributionSdkInitializer* a = StartInitializer();
    a->OnProcessPurchase(Purchase(GooglePlayReceiptText()));
    ASSERT_EQ(Client()->transactions().size(), 1u);
    const AttributionTransaction& t = Client()->transactions()[0];
    EXPECT_EQ(t.productId, "coins_5000");
    EXPECT_EQ(t.currencyCode, "EUR");
    EXPECT_EQ(t.quantity, 1);
    EXPECT_DOUBLE_EQ(t.unitPrice, 4.99);
    // Left unset although the receipt carries a TransactionID and an orderId: neither is passed on
    // in this field.
    EXPECT_EQ(t.transactionId, std::nullopt);
    // The inner text is handed over character for character. Parsing and writing it again could
    // change its form, and the signature belongs to the exact text.
    EXPECT_EQ(t.receipt, kPurchaseData);
    EXPECT_EQ(t.signature, kSignature);

    EXPECT_EQ(Sent(), (std::vector<std::string>{"attribution/transaction"}));
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("GPA.3381"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(kSignature), std::string::npos) << lines[0];
    // The file keeps the parameter but replaces its value with a marker and the text's length, so
    // a reader can tell that a receipt was there without seeing it.
    const json withheld = {"receipt", {{"withheld", true}, {"length", std::string(kPurchaseData).size()}}};
    EXPECT_EQ(json::parse(lines[0])["parameters"][5], withheld);
}

TEST_F(AttributionTest, ReceiptsThatAreNotGooglePlayOnesAreNotReportedAndNotLogged) {
    // A payload that would be accepted, so a case that uses it fails for the fault in its store
    // name or its wrapping.
    json goodPayload = {{"json", kPurchaseData}, {"signature", kSignature}};
    // A null argument leaves the member out altogether, which is a different case from a member
    // with the wrong type.
    auto receipt = [&](json store, json payload) {
        json r = {{"TransactionID", "T-1"}};
        if (!store.is_null()) r["Store"] = store;
        if (!payload.is_null()) r["Payload"] = payload;
        return r.dump();
    };
    // Among these, "googleplay" shows that the store name is compared with its case, and a Payload
    // given as an object is refused because it has to be a string. The last case buries a good
    // receipt in 40 arrays, where it must not be found.
    const std::string cases[] = {
        "",
        "not json at all: GPA.3381",
        R"(["Store", "GooglePlay"])",
        receipt(nullptr, goodPayload.dump()),
        receipt("AppleAppStore", goodPayload.dump()),
        receipt("googleplay", goodPayload.dump()),
        receipt(7, goodPayload.dump()),
        receipt("GooglePlay", nullptr),
        receipt("GooglePlay", "{GPA.3381"),
        receipt("GooglePlay", goodPayload),
        receipt("GooglePlay", json{{"json", kPurchaseData}}.dump()),
        receipt("GooglePlay", json{{"json", json::object()}, {"signature", kSignature}}.dump()),
        std::string(40, '[') + receipt("GooglePlay", goodPayload.dump()) + std::string(40, ']'),
    };
    AttributionSdkInitializer* a = StartInitializer();
    // Counted after the start-up, so the comparison covers the purchases alone. Refusals are
    // silent, which also keeps receipt text out of the log.
    const std::size_t lines = logLines().size();
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GooglePlayReceipt::Parse(text).has_value());
        a->OnProcessPurchase(Purchase(text));
    }
    EXPECT_TRUE(Client()->transactions().empty());
    EXPECT_EQ(record->count(), 0u);
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(AttributionTest, WithoutAKeyTheSdkStaysOffAndPurchasesAreNotReported) {
    // Replaces the fixture's settings before the initializer starts, since the key is read during
    // that start.
    Services::Install<BuildSettings>(BuildSettings::CreateDefault());
    AttributionSdkInitializer* a = StartInitializer();
    EXPECT_TRUE(LogContains("the \"attributionKey\" build setting is empty", LogType::Error));
    EXPECT_TRUE(attribution->clients().empty());
    // The purchase handler must cope with having no client: a good receipt arrives here and is
    // dropped.
    a->OnProcessPurchase(Purchase(GooglePlayReceiptText()));
    EXPECT_EQ(record->count(), 0u);
}

TEST_F(AttributionTest, TheAppTrackingNoticeFlagSurvivesRestarts) {
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    GoogleAppTrackingConstants::setAppTracking(true);
    // The restart makes the next read come from stored preferences and not from a value held in
    // memory.
    RestartEngine();
    EXPECT_TRUE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    EXPECT_EQ(PlayerPrefs::GetInt("GoogleAppTracking"), 1);
    GoogleAppTrackingConstants::setAppTracking(false);
    RestartEngine();
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
}

} // namespace
} // namespace wt
