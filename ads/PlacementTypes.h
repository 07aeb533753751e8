#pragma once

namespace wt {

// Registers the screens' advert placements and the connectivity checker with the engine's registry.
void RegisterPlacementTypes();

} // namespace wt
