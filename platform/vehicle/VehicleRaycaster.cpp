#include "VehicleRaycaster.h"

#include "physics/CollisionGroups.h"
#include "physics/RayQuery.h"

namespace wt {
namespace {
// Metres around a wheel ray that hold the other wheels' rays too.
constexpr btScalar kWheelSpan = 4;
} // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    // The ray starts inside the vehicle's own body: leave it out.
    RayQuery query(world_, collision::kQuery, collision::kSolids, &chassis_);
    if (batching_) {
        if (!region_.Holds(from, to)) {
            const btVector3 reach(kWheelSpan, kWheelSpan, kWheelSpan);
            btVector3 lo = from, hi = from;
            lo.setMin(to);
            hi.setMax(to);
            region_.Gather(world_, lo - reach, hi + reach);
        }
        query.Within(&region_);
    }
    RayQuery::Hit hit;
    if (!query.Cast(from, to, hit)) return nullptr;
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal;
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

} // namespace wt
