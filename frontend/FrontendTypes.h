#pragma once

namespace wt {

// Registers the front end's component classes with the engine's registry.
void RegisterFrontendTypes();

} // namespace wt
