// Advert format counts and impression revenue, routed by the manager's analyticsType.
#include <gtest/gtest.h>

#include "AnalyticsWorld.h"
#include "analytics/QBAnalysisManager.h"
#include "services/AdInfo.h"

namespace wt {
namespace {

using nlohmann::json;

// Drives the analytics manager with advert events and compares what reached the shared record and
// the log. The tests put the manager in a scene, choose a type through analyticsType, then call
// AdAnalysis for a format count or PaidAdAnalytics for revenue. A mark taken from the record
// before a call separates its events from earlier ones. Start-up has to finish first: until
// sendAnalytics is true, the manager drops these calls without a trace.
class AdAnalyticsTest : public AnalyticsWorld {
protected:
    const AdInfo interstitial{"Mintegral", "0000000000000001", "INTER", 0.0125};
};

TEST_F(AdAnalyticsTest, TheTypeRoutesFormatCountsAndRevenueToTheirServices) {
    struct Row {
        AnalyticsType type;
        std::vector<std::string> banner; // sent by AdAnalysis(BANNER)
        std::vector<std::string> paid;   // sent by PaidAdAnalytics
        // The number covers both calls of a row. NONE logs one line for the format count and one
        // for the revenue, hence 2, while SOCIAL also sends nothing but stays silent.
        int noAnalyticsLines;
    };
    const Row rows[] = {
        {AnalyticsType::ENGINE, {"engine_analytics/Ads_Analysis"}, {}, 0},
        {AnalyticsType::BACKEND, {}, {"analytics_backend/ad_impression"}, 0},
        {AnalyticsType::SOCIAL, {}, {}, 0},
        {AnalyticsType::NONE, {}, {}, 2},
    };
    QBAnalysisManager* m = StartManager();
    ASSERT_TRUE(m->sendAnalytics);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        m->analyticsType = row.type;
        // The log keeps growing from row to row, so the row is judged by the difference from this
        // count.
        const int noneBefore = LinesContaining("No analytics sent");
        std::uint64_t mark = record->count();
        m->AdAnalysis(BannerAdTypes::BANNER);
        std::vector<std::string> sent;
        // Reading also moves the mark past the banner event. Without that, the ENGINE row would
        // find its Ads_Analysis event again in the second read, where it expects an empty list.
        for (const auto& e : record->Since(mark, &mark)) sent.push_back(e.service + "/" + e.name);
        EXPECT_EQ(sent, row.banner);
        m->PaidAdAnalytics("Banner", interstitial);
        sent.clear();
        for (const auto& e : record->Since(mark, nullptr)) sent.push_back(e.service + "/" + e.name);
        EXPECT_EQ(sent, row.paid);
        EXPECT_EQ(LinesContaining("No analytics sent") - noneBefore, row.noAnalyticsLines);
    }
}

TEST_F(AdAnalyticsTest, BeforeTheGateOpensNoTypeSendsOrLogsAnything) {
    QBAnalysisManager* m = LoadManager();
    ASSERT_FALSE(m->sendAnalytics);
    // Counted after loading, so lines written while the scene loads do not matter.
    const std::size_t lines = logLines().size();
    // NONE is the telling case: with the gate open it logs a line for a dropped event, and here it
    // must not. The gate is therefore decided before the type is looked at.
    for (AnalyticsType type :
         {AnalyticsType::ENGINE, AnalyticsType::BACKEND, AnalyticsType::SOCIAL, AnalyticsType::NONE}) {
        m->analyticsType = type;
        m->AdAnalysis(BannerAdTypes::BANNER);
        m->AdAnalysis(AdType::REWARDED);
        m->PaidAdAnalytics("Rewarded", interstitial);
        m->CustomEvent("MainMenu");
    }
    EXPECT_EQ(record->count(), 0u);
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(AdAnalyticsTest, AnImpressionCarriesItsSixParametersInOrderEvenWithoutRevenue) {
    QBAnalysisManager* m = StartManager({{"analyticsType", 1}});
    // Zero revenue is a valid impression: it must still be sent, with value 0, and not be skipped
    // as empty.
    for (double revenue : {0.0125, 0.0}) {
        SCOPED_TRACE(revenue);
        AdInfo paid = interstitial;
        paid.Revenue = revenue;
        std::uint64_t mark = record->count();
        m->PaidAdAnalytics("Interstitial", paid);
        auto sent = record->Since(mark, nullptr);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "ad_impression");
        // The explicit json::array matters. A plain braced list of pairs that start with strings
        // would become a JSON object, which loses the order this test checks.
        EXPECT_EQ(sent[0].parameters, json::array({{"ad_platform", "AppLovin"},
                                                   {"ad_source", "Mintegral"},
                                                   {"ad_unit_name", "0000000000000001"},
                                                   {"ad_format", "INTER"},
                                                   {"value", revenue},
                                                   {"currency", "USD"}}));
    }
    EXPECT_TRUE(LogContains("ad_impression[ad_platform: AppLovin, ad_source: Mintegral, ad_unit_name: "
                            "0000000000000001, ad_format: INTER, value: 0.0125, currency: USD]"));
    EXPECT_TRUE(LogContains("ad_impression[ad_platform: AppLovin, ad_source: Mintegral, ad_unit_name: "
                            "0000000000000001, ad_format: INTER, value: 0, currency: USD]"));
}

TEST_F(AdAnalyticsTest, EachFormatSendsItsTextUnderTheVersionAndTheOthersSendNothing) {
    QBAnalysisManager* m = StartManager({{"analyticsType", 0}});
    // A null text means that the kind must send nothing. The cast value 9 stands for a kind
    // outside the named ones, which must be ignored in the same way as IDLE_NATIVE.
    const std::pair<BannerAdTypes, const char*> banners[] = {{BannerAdTypes::BANNER, "ad_banner"},
                                                             {BannerAdTypes::ADAPTIVE, "ad_adaptive_banner"},
                                                             {BannerAdTypes::NATIVE, "ad_native"},
                                                             {BannerAdTypes::IDLE_NATIVE, nullptr},
                                                             {static_cast<BannerAdTypes>(9), nullptr}};
    const std::pair<AdType, const char*> ads[] = {{AdType::STATIC, "ad_static"},
                                                  {AdType::INTERSTITIAL, "ad_interstitial"},
                                                  {AdType::REWARDED, "ad_rewarded"},
                                                  {AdType::REWARDED_INTERSTITIAL, "ad_rewarded_interstitial"},
                                                  {AdType::NO_AD, "ad_no_reward"},
                                                  {AdType::OPEN_AD, "ad_app_open"},
                                                  {AdType::OPEN_AD_MEDIATION, "ad_app_open_max"},
                                                  {AdType::INTERSTITIAL_LIMITED, "ad_limited_interstitial"},
                                                  {static_cast<AdType>(42), nullptr}};
    // The ASSERT inside leaves this lambda and not the whole test, so one wrong format does not
    // hide the results of the rows after it.
    auto expect = [&](const char* text, auto send) {
        SCOPED_TRACE(text ? text : "(none)");
        std::uint64_t mark = record->count();
        send();
        auto sent = record->Since(mark, nullptr);
        if (!text) {
            EXPECT_TRUE(sent.empty());
            return;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].service, "engine_analytics");
        EXPECT_EQ(sent[0].name, "Ads_Analysis");
        // The app version is the parameter's name and the format text is its value, so counts are
        // separated by version.
        EXPECT_EQ(sent[0].parameters, json::array({{WT_APP_VERSION, text}}));
    };
    // The init-capture copies the value because a lambda in C++17 cannot capture a structured
    // binding by name.
    for (const auto& [type, text] : banners) expect(text, [&, type = type] { m->AdAnalysis(type); });
    for (const auto& [type, text] : ads) expect(text, [&, type = type] { m->AdAnalysis(type); });

    // A kind without a text logs nothing either, not even under NONE.
    m->analyticsType = AnalyticsType::NONE;
    m->AdAnalysis(BannerAdTypes::IDLE_NATIVE);
    EXPECT_FALSE(LogContains("No analytics sent"));
}

TEST_F(AdAnalyticsTest, ABackendThatRefusesEventsIsLoggedAndPlayGoesOn) {
    QBAnalysisManager* m = StartManager({{"analyticsType", 1}});
    backend->SetEventFailure("event quota exceeded");
    m->PaidAdAnalytics("Rewarded", interstitial);
    m->CustomEvent("Level_1_Complete");
    // One line for the refused impression and one for the refused custom event: neither call
    // throws, and the second is still attempted after the first failed.
    EXPECT_EQ(LinesContaining("event quota exceeded"), 2);
    EXPECT_EQ(record->count(), 0u);
    // The line that lists an impression's parameters must not appear for one that was refused.
    EXPECT_FALSE(LogContains("ad_impression["));
    backend->SetEventFailure("");
    m->CustomEvent("Level_1_Complete");
    // One entry, not two: the manager keeps sending after a refusal, and the event refused earlier
    // is not queued and sent later.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"analytics_backend/Level_1_Complete"}));
}

} // namespace
} // namespace wt
