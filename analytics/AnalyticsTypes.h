#pragma once

namespace wt {

// Registers the analytics components with the engine's registry.
void RegisterAnalyticsTypes();

} // namespace wt
