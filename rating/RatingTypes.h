#pragma once

namespace wt {

// Registers the rating components with the engine's registry (content, bindings, driver).
void RegisterRatingTypes();

} // namespace wt
