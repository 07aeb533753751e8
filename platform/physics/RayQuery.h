#pragma once

#include <LinearMath/btVector3.h>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btTransform;

namespace wt {

class RayRegion;

// A nearest-hit ray through a Bullet world that honours collision filters and can
// leave up to two objects out (a vehicle's own body, and what it tows). Boxes are met exactly: Bullet's
// ray-versus-convex test is iterative and on a wide box misses by centimetres,
// enough to shake a wheel. Other shapes use Bullet's own test.
class RayQuery {
public:
    struct Hit {
        const btCollisionObject* object = nullptr;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 1, 0};
        btScalar fraction = 1; // of the way from `from` to `to`
        int childIndex = -1;   // the compound child that was hit
    };

    RayQuery(const btCollisionWorld& world, int group, int mask, const btCollisionObject* ignore = nullptr,
             const btCollisionObject* ignoreToo = nullptr)
        : world_(world), group_(group), mask_(mask), ignore_(ignore), ignoreToo_(ignoreToo) {}

    // Rays that lie inside the region meet its leaves instead of walking the broadphase.
    void Within(const RayRegion* region) { region_ = region; }

    bool Cast(const btVector3& from, const btVector3& to, Hit& hit) const;

private:
    friend struct RayWalker;
    void TestObject(const btCollisionObject& object, const btVector3& from, const btVector3& to, Hit& best) const;
    void TestShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& where,
                   int childIndex, const btVector3& from, const btVector3& to, Hit& best) const;

    const btCollisionWorld& world_;
    int group_;
    int mask_;
    const btCollisionObject* ignore_;
    const btCollisionObject* ignoreToo_;
    const RayRegion* region_ = nullptr;
};

} // namespace wt
