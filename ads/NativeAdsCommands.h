#pragma once

#include <memory>

namespace wt {

class Driver;
class SandboxNativeAds;

// The driver commands of the native-ad sandbox and its holders:
//   {"cmd":"nativeads.set", "fill":"icon|noicon|none", "latencySeconds",
//   "revenue", "network", "title"}
//   {"cmd":"nativeads.state"}                the sandbox's knobs, fetch count
//   and booked impressions
//   {"cmd":"nativeads.holder","path":P}      the holder on P: tag, armed,
//   fetching, advert, impressions
void AddNativeAdsCommands(Driver& driver, std::shared_ptr<SandboxNativeAds> ads);

} // namespace wt
