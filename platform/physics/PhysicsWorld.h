#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "RaycastHit.h"
#include "TriggerEvent.h"
#include "TriggerTracker.h"
#include "engine/EngineSystem.h"
#include "engine/Vector3.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
class btSequentialImpulseConstraintSolver;

namespace wt {

class Collider;
class RayQuery;
class RayRegion;
class Rigidbody;
class WorldMember;

// The Bullet world of one engine, stepped at the engine's fixed rate. Each step:
// bodies and colliders pick up transform changes made by game code, Bullet steps once,
// dynamic bodies write their poses back, trigger overlaps are compared with the last
// step's, and only then are enter and exit delivered, so a handler may deactivate or
// destroy anything. Between steps, AfterFixedSteps places interpolating bodies.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world; made and added to the engine on first use.
    static PhysicsWorld& Get();
    // The current engine's world, or null when there is none yet.
    static PhysicsWorld* Find();

    void FixedStep(double dt) override;
    void AfterFixedSteps(double alpha) override;

    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);

    // The nearest solid (and, if asked, trigger) along the ray within maxDistance.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers = false) const;
    // The nearest solid along the ray that is not one of the given bodies (either may be null);
    // a ray inside the region, if one is given, meets the leaves it gathered.
    bool RaycastPast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, const Rigidbody* skip,
                     const Rigidbody* skipToo = nullptr, const RayRegion* region = nullptr) const;
    // Gathers the leaves around a box for rays cast before anything moves again.
    void Gather(RayRegion& region, Vector3 lo, Vector3 hi) const;

    // Whether height-field ground lies straight under the point, less than `depth` below it,
    // and no height field over it: a ray down that far meets something, a ray up meets no
    // height field. False whenever that is not certain.
    bool OverGround(Vector3 point, float depth) const;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    std::uint64_t stepCount() const { return steps_; }
    // Differs between any two worlds of one run, even one made where another was freed.
    std::uint64_t serial() const { return serial_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }

    // Membership; bodies and colliders call these from their enable steps.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // A collider's trigger pairs end silently (it left the world or its body).
    void ForgetOverlaps(const Collider& collider) { triggers_.Forget(collider); }
    // Drops the cached broadphase pairs of an object that was just moved by hand.
    void ClearPairs(btCollisionObject& object);

private:
    bool Cast(const RayQuery& query, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const;
    void CollectOverlaps();
    void ObserveManifold(const btPersistentManifold& manifold);
    void Deliver(const std::vector<TriggerEvent>& events);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<const btCollisionObject*> grounds_; // the solid height fields among them
    TriggerTracker triggers_;
    std::vector<TriggerEvent> events_;
    std::uint64_t steps_ = 0;
    std::uint64_t serial_;
    std::uint64_t followedAt_ = ~std::uint64_t{0}; // the watched clock when colliders last followed
};

} // namespace wt
