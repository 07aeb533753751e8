#pragma once

namespace wt {

// Makes the physics components known to content, bindings and the driver.
void RegisterPhysicsTypes();

} // namespace wt
