#pragma once

namespace wt {

// Makes the motion components known to content, bindings and the driver.
void RegisterMotionTypes();

} // namespace wt
