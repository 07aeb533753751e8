#pragma once

namespace wt {

// Registers the engine's own component classes under their class names, so content,
// bindings and the driver can name them. Safe to call more than once.
void RegisterEngineTypes();

} // namespace wt
