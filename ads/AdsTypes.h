#pragma once

namespace wt {

// Registers the ad components with the engine's registry (content, bindings, driver).
void RegisterAdsTypes();

} // namespace wt
