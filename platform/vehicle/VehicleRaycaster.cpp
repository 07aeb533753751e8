#include "VehicleRaycaster.h"

#include "physics/CollisionGroups.h"
#include "physics/RayQuery.h"

namespace wt {

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    // The ray starts inside the vehicle's own body: leave it out.
    RayQuery query(world_, collision::kQuery, collision::kSolids, &chassis_);
    RayQuery::Hit hit;
    if (!query.Cast(from, to, hit)) return nullptr;
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal;
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

} // namespace wt
