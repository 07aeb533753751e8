#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NativeAdService.h"

namespace wt {

// The native-ad SDK in its test mode. The tester steers whether a fetch fills
// with an advert that has an icon, one without an icon, or nothing, how long a
// fetch takes (real seconds) and what an impression earns.
class SandboxNativeAds : public NativeAdService {
public:
    enum class Fill { Icon, NoIcon, None };

    struct Options {
        Fill fill = Fill::Icon;
        double latencySeconds = 0.3;
        double revenue = 0.002; // US dollars per impression
        std::string network = "AppLovin";
        std::string title = "Savannah Lodge - Test Ad";
    };

    static constexpr const char* kIconSprite = "NativeAdIcon";
    static constexpr const char* kPictureSprite = "NativeAdPicture";

    explicit SandboxNativeAds(Options options) : options_(std::move(options)) {}
    SandboxNativeAds() : SandboxNativeAds(Options{}) {}

    // Applies the knobs present in j: {"fill": "icon|noicon|none",
    // "latencySeconds", "revenue", "network", "title"}; all or nothing. Throws
    // std::invalid_argument naming the bad key.
    static void ApplyJson(Options& options, const nlohmann::json& j);
    static Fill FillFromName(const std::string& name);
    static std::string FillName(Fill fill);

    Options& options() { return options_; }
    int fetches() const { return fetches_; }
    // The tags of the booked impressions, in order.
    const std::vector<std::string>& impressions() const { return impressions_; }
    nlohmann::json StateJson() const;

    void FetchAd(const std::string& adTag, Answer answer) override;
    AdInfo RecordImpression(const std::string& adTag) override;

private:
    std::optional<NativeAd> Advert() const;

    Options options_;
    int fetches_ = 0;
    std::vector<std::string> impressions_;
};

} // namespace wt
