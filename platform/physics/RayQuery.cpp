/*
 * Finds the nearest object on a segment among the Bullet objects whose collision filters accept
 * it. Cast walks either the leaves of a gathered region or Bullet's broadphase; the walker filters
 * each candidate and hands it to TestObject, which splits a compound into its children, and
 * TestShape, which measures one shape and updates the shared best hit. Every fraction runs along
 * the same whole segment, so hits on different shapes compare directly. A hit found early does not
 * shorten the walk.
 */
#include "RayQuery.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "HeightFieldShape.h"
#include "RayRegion.h"

namespace wt {
namespace {

// The slab test in the box's own space; false when the ray misses or starts inside.
bool RayBox(const btVector3& half, const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal) {
    btVector3 d = to - from;
    btScalar enter = 0, leave = 1;
    int enterAxis = -1;
    btScalar enterSign = 0;
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces there is no crossing to divide for: a start outside them
        // can never enter, and a start between them leaves the other axes to decide.
        if (btFabs(d[a]) < SIMD_EPSILON) {
            if (from[a] < -half[a] || from[a] > half[a]) return false;
            continue;
        }
        // With half 1, a ray from -3 to 3 gives t1 = 2/6 and t2 = 4/6, so it enters by the
        // negative face with normal -1. Run the other way, t1 = 4/6 and t2 = 2/6: the swap
        // restores the order and turns the normal to +1.
        btScalar t1 = (-half[a] - from[a]) / d[a];
        btScalar t2 = (half[a] - from[a]) / d[a];
        btScalar sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The box is entered only when the last of the three slabs is, so the largest entry wins
        // and names the face. Entries at or behind the start never count, because enter begins at
        // 0.
        if (t1 > enter) {
            enter = t1;
            enterAxis = a;
            enterSign = sign;
        }
        leave = std::min(leave, t2);
        // As leave begins at 1, this also rejects a box that lies wholly past the end of the
        // segment.
        if (enter > leave) return false;
    }
    if (enterAxis < 0) return false; // starts inside: like Bullet, no hit
    fraction = enter;
    normal.setValue(0, 0, 0);
    normal[enterAxis] = enterSign;
    return true;
}

} // namespace

struct RayWalker : btBroadphaseRayCallback {
    RayWalker(const RayQuery& query, const btVector3& from, const btVector3& to, RayQuery::Hit& best)
        : query(query), from(from), to(to), best(best) {
        // The direction is normalised, so the two ends must differ.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With a unit direction this is the segment's length: from the origin to (3, 0, 4) it is
        // 1.8 + 3.2 = 5.
        m_lambda_max = dir.dot(to - from);
    }

    // As Bullet's walk of a tree does at each leaf, over leaves gathered before.
    void Walk(const std::vector<const btDbvtNode*>& leaves) {
        for (const btDbvtNode* leaf : leaves) {
            btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
            btScalar tmin = 1;
            if (btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, tmin, 0, m_lambda_max))
                process(static_cast<const btBroadphaseProxy*>(leaf->data));
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == query.ignore_ || object == query.ignoreToo_) return true;
        // The filter must agree both ways: the object's group in the query's mask, and the query's
        // group in the object's mask.
        bool collides =
            (proxy->m_collisionFilterGroup & query.mask_) != 0 && (query.group_ & proxy->m_collisionFilterMask) != 0;
        if (collides) query.TestObject(*object, from, to, best);
        return true;
    }

    const RayQuery& query;
    btVector3 from, to;
    RayQuery::Hit& best;
};

bool RayQuery::Cast(const btVector3& from, const btVector3& to, Hit& hit) const {
    Hit best;
    best.fraction = 1;
    RayWalker walker(*this, from, to, best);
    // A box is convex, so with both ends inside it the whole segment is, and the gathered leaves
    // suffice.
    if (region_ && region_->Holds(from, to))
        walker.Walk(region_->leaves());
    else // Bullet declares the broadphase ray walk non-const although it changes nothing.
        const_cast<btBroadphaseInterface*>(world_.getBroadphase())->rayTest(from, to, walker);
    // On a miss the caller's hit is left untouched.
    if (!best.object) return false;
    hit = best;
    return true;
}

void RayQuery::TestObject(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                          Hit& best) const {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        TestShape(object, *shape, object.getWorldTransform(), -1, from, to, best);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        TestShape(object, *compound->getChildShape(i), object.getWorldTransform() * compound->getChildTransform(i), i,
                  from, to, best);
}

void RayQuery::TestShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& where,
                         int childIndex, const btVector3& from, const btVector3& to, Hit& best) const {
    btScalar fraction = 1;
    btVector3 normal(0, 1, 0);
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        // A rigid transform keeps proportions along the segment, so the fraction found in box
        // space holds in the world; only the normal has to be turned back.
        btTransform inverse = where.inverse();
        if (!RayBox(box.getHalfExtentsWithMargin(), inverse * from, inverse * to, fraction, normal)) return;
        normal = where.getBasis() * normal;
    } else {
        // Most rays near the ground pass above it: the grid's samples tell so for less than Bullet's walk of its cells.
        if (const HeightFieldShape* grid = HeightFieldShape::Of(shape);
            grid && grid->PassesAbove(where.invXform(from), where.invXform(to)))
            return;
        btCollisionWorld::ClosestRayResultCallback single(from, to);
        single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btTransform rayFrom(btQuaternion::getIdentity(), from), rayTo(btQuaternion::getIdentity(), to);
        // Passing the child's shape and placement confines the test to that one shape, although
        // the object may own many.
        btCollisionWorld::rayTestSingle(rayFrom, rayTo, const_cast<btCollisionObject*>(&object), &shape, where, single);
        if (!single.hasHit()) return;
        fraction = single.m_closestHitFraction;
        normal = single.m_hitNormalWorld.normalized();
    }
    // The first hit is taken even at fraction 1. On a tie the earlier one stays, so the order of
    // the leaves can decide the result.
    if (best.object && fraction >= best.fraction) return;
    best.object = &object;
    best.fraction = fraction;
    best.point = from.lerp(to, fraction);
    best.normal = normal;
    best.childIndex = childIndex;
}

} // namespace wt
