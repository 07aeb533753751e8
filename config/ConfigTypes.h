#pragma once

namespace wt {

// Registers the remote-switch and device-tier components with the engine's registry.
void RegisterConfigTypes();

} // namespace wt
