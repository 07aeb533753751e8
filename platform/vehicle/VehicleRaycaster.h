#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "physics/RayRegion.h"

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

    // Around one update of the vehicle, while nothing else moves: its wheel rays, all near
    // the first, walk the broadphase once between them.
    class Batch {
    public:
        explicit Batch(VehicleRaycaster& caster) : caster_(caster) { caster_.batching_ = true; }
        ~Batch() {
            caster_.batching_ = false;
            caster_.region_.Clear();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        VehicleRaycaster& caster_;
    };

private:
    const btCollisionWorld& world_;
    const btCollisionObject& chassis_;
    bool batching_ = false;
    RayRegion region_;
};

} // namespace wt
