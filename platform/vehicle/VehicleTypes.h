#pragma once

namespace wt {

// Makes the vehicle components known to content, bindings and the driver.
void RegisterVehicleTypes();

} // namespace wt
