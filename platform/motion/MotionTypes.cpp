#include "MotionTypes.h"

#include "PathFollower.h"
#include "PathStride.h"
#include "engine/Registry.h"

namespace wt {

void RegisterMotionTypes() {
    Registry::Register<PathFollower>("PathFollower");
    Registry::Register<PathStride>("PathStride");
}

} // namespace wt
