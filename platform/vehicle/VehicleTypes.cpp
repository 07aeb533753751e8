#include "VehicleTypes.h"

#include "ControlModeSelector.h"
#include "VehicleCamera.h"
#include "VehicleController.h"
#include "engine/Registry.h"
#include "physics/PhysicsTypes.h"

namespace wt {

void RegisterVehicleTypes() {
    RegisterPhysicsTypes(); // a vehicle template always names bodies and colliders too
    Registry::Register<VehicleController>("VehicleController");
    Registry::Register<VehicleCamera>("VehicleCamera");
    Registry::Register<ControlModeSelector>("ControlModeSelector");
}

} // namespace wt
