#pragma once

namespace wt {

// Registers the purchase components with the engine's registry.
void RegisterPurchasesTypes();

} // namespace wt
