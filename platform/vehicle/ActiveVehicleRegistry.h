#pragma once

namespace wt {

class VehicleController;

// Knows the player's vehicle. Held by a handle, so a destroyed vehicle reads as none.
class ActiveVehicleRegistry {
public:
    static void RegisterPlayerVehicle(VehicleController* vehicle);
    static VehicleController* activePlayerVehicle();
    // Brings the player's vehicle to rest; nothing when there is none.
    static void StopActiveVehicle();
};

} // namespace wt
