#pragma once

#include <string>
#include <string_view>

namespace wt {

// The advert formats of the ad-mediation SDK.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };

inline constexpr AdFormat kAllAdFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                             AdFormat::MRec, AdFormat::AppOpen};

// "interstitial", "rewarded", "banner", "mrec", "appopen": the names the driver and settings use.
std::string AdFormatName(AdFormat format);
// Throws std::invalid_argument for an unknown name.
AdFormat AdFormatFromName(std::string_view name);
// The SDK's own label in an ad-info record ("INTER", "REWARDED", "BANNER", "MREC", "APPOPEN").
std::string AdFormatLabel(AdFormat format);

} // namespace wt
