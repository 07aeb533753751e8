#include "MotionTypes.h"

#include "PathFollower.h"
#include "engine/Registry.h"

namespace wt {

void RegisterMotionTypes() { Registry::Register<PathFollower>("PathFollower"); }

} // namespace wt
