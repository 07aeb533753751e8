#pragma once

namespace wt {

// Registers the native-ad holder, its display part and the billboard
// components.
void RegisterBillboardTypes();

} // namespace wt
