/*
 * Checks the sandbox native advert service from two sides: options given as JSON, applied directly
 * or passed as the "nativeAds" settings of ServiceSetup::Install, and fetches answered as
 * simulated time is stepped. Both tests run on ServicesWorld, which resets the process-wide
 * services around each test, so a service installed by one does not reach the other.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "services/ServiceSetup.h"

namespace wt {
namespace {

using nlohmann::json;

class SandboxNativeAdsTest : public ServicesWorld {};

TEST_F(SandboxNativeAdsTest, KnobsApplyAllOrNothingAndTheSettingsNameTheBadOne) {
    SandboxNativeAds::Options options;
    SandboxNativeAds::ApplyJson(options, json::parse(R"({"fill": "noicon", "latencySeconds": 1, "title": "T"})"));
    EXPECT_EQ(options.fill, SandboxNativeAds::Fill::NoIcon);
    EXPECT_EQ(options.latencySeconds, 1);
    EXPECT_EQ(options.title, "T");
    const char* bad[] = {R"([])", R"({"fill": "maybe"})", R"({"fill": "none", "latencySeconds": -1})",
                         R"({"fill": "none", "revenue": "1"})", R"({"fill": "none", "colour": 1})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SandboxNativeAds::ApplyJson(options, json::parse(text)), std::invalid_argument);
        // Three of the bad sets carry a valid fill of none beside the bad knob, so a half-applied
        // set could show up here as None.
        EXPECT_EQ(options.fill, SandboxNativeAds::Fill::NoIcon) << "nothing of a refused set is kept";
        try {
            ServiceSetup::Install(json{{"nativeAds", json::parse(text)}}, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // rfind from position 0 matches only at the very start, so the message has to begin
            // with the settings key, not merely contain it.
            EXPECT_EQ(std::string(e.what()).rfind("settings \"nativeAds\": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(SandboxNativeAdsTest, AFetchIsAnsweredAfterItsLatencyWithTheFillOfItsRequest) {
    auto installed = ServiceSetup::Install(json{{"nativeAds", {{"fill", "icon"}, {"latencySeconds", 0.5}}}}, nullptr);
    ASSERT_EQ(&Services::Get<NativeAdService>(), installed.nativeAds.get());
    int answers = 0;
    std::optional<NativeAd> got;
    installed.nativeAds->FetchAd("level_1_1", [&](const std::optional<NativeAd>& ad) {
        ++answers;
        got = ad;
    });
    // Changed while the first request still waits: that answer must keep the icon fill, and the
    // fetch sent after this line gets no advert.
    installed.nativeAds->options().fill = SandboxNativeAds::Fill::None;
    // 0.4 s is short of the 0.5 s latency and the next 0.2 s passes it, with room for rounding to
    // whole frames.
    StepSeconds(0.4);
    EXPECT_EQ(answers, 0);
    StepSeconds(0.2);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->iconSprite, SandboxNativeAds::kIconSprite) << "the fill asked for when the request went out";
    EXPECT_EQ(got->pictureSprite, SandboxNativeAds::kPictureSprite);

    // got still holds the first advert, so finding it empty afterwards shows that the callback ran
    // and brought nothing.
    installed.nativeAds->FetchAd("level_1_1", [&](const std::optional<NativeAd>& ad) { got = ad; });
    StepSeconds(0.6);
    EXPECT_FALSE(got) << "no fill";
    EXPECT_EQ(installed.nativeAds->fetches(), 2);
}

} // namespace
} // namespace wt
