/*
 * Remembers one vehicle for the whole process in a handle that all three methods share;
 * registering another replaces it.
 */
#include "ActiveVehicleRegistry.h"

#include "VehicleController.h"
#include "engine/Ref.h"

namespace wt {
namespace {
Ref<VehicleController>& Active() {
    static Ref<VehicleController> active;
    return active;
}
} // namespace

void ActiveVehicleRegistry::RegisterPlayerVehicle(VehicleController* vehicle) { Active() = vehicle; }

VehicleController* ActiveVehicleRegistry::activePlayerVehicle() { return Active().get(); }

void ActiveVehicleRegistry::StopActiveVehicle() {
    // The handle is read afresh on each call, so a vehicle destroyed since registration is
    // skipped.
    if (VehicleController* vehicle = Active().get()) vehicle->Stop();
}

} // namespace wt
