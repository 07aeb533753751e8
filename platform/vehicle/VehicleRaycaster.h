#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace wt {

// Wheel rays that see solid ground only. Bullet's own caster takes the first thing
// on the ray, so a trigger volume under a wheel would read as a hole in the road.
class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(const btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    const btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

} // namespace wt
