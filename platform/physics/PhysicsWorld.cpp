/*
 * Owns the Bullet world, steps it, answers ray queries and turns trigger overlaps into enter and
 * exit calls. Bodies and standalone colliders are listed by raw pointer, so they must be removed
 * before they die. A fixed step runs the bodies' BeforeStep, moves changed scenery, steps Bullet,
 * runs AfterStep, then feeds the contacts to triggers_ and delivers the events that come out.
 * Bullet objects lead back to their components through the user pointer, whose type the user index
 * tells.
 */
#include "PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "BulletMath.h"
#include "Collider.h"
#include "CollisionGroups.h"
#include "HeightFieldShape.h"
#include "RayQuery.h"
#include "RayRegion.h"
#include "Rigidbody.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace wt {
namespace {

std::uint64_t gNextSerial = 1;

Collider* TriggerOf(const btCollisionObject* object) {
    // The index must be checked before the cast, as a body's user pointer is a Rigidbody and not a
    // Collider.
    if (object->getUserIndex() != collision::kColliderObject) return nullptr;
    auto* c = static_cast<Collider*>(object->getUserPointer());
    return c->isTrigger ? c : nullptr;
}

// The solid collider behind a Bullet object; childIndex picks a part of a body.
Collider* SolidOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == collision::kBodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer())->PartAt(childIndex);
    if (object->getUserIndex() == collision::kColliderObject) {
        auto* c = static_cast<Collider*>(object->getUserPointer());
        return c->isTrigger ? nullptr : c;
    }
    return nullptr;
}

Collider* AnyColliderOf(const btCollisionObject* object, int childIndex) {
    if (Collider* trigger = TriggerOf(object)) return trigger;
    return SolidOf(object, childIndex);
}

// A trigger inside a body's own object tree belongs to that body: it never reports it.
bool SameTree(const GameObject& trigger, const GameObject& body) {
    for (const GameObject* o = &trigger; o; o = o->parent())
        if (o == &body) return true;
    return false;
}

void Notify(GameObject& object, Collider& other, bool enter) {
    // Handlers may destroy objects or change the component list, so both ends are kept alive and
    // the loop runs over a copy.
    std::shared_ptr<Object> keepObject = object.shared_from_this();
    std::shared_ptr<Object> keepOther = other.shared_from_this();
    std::vector<std::shared_ptr<Component>> listeners = object.components();
    for (const auto& c : listeners) {
        if (!object.activeInHierarchy()) return; // a handler deactivated it: nothing more
        // The copy can still hold a component that an earlier handler destroyed.
        if (c->destroyed()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

// Bullet fills its pools up front (4096 contact manifolds, 3 MB resident); a level has a few
// dozen contacts at a time, and past a pool's end Bullet allocates one by one.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

// The dispatcher and the world keep plain pointers to the parts made before them, so those parts
// must outlive them.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      serial_(gNextSerial++) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Scenery sleeps and is refreshed by hand when it moves; only moving bodies need new bounds.
    world_->setForceUpdateAllAabbs(false);
}

// Whatever is still registered is taken out of Bullet and told that the world is gone; a collider
// destroyed later then no longer calls back here.
PhysicsWorld::~PhysicsWorld() {
    for (Rigidbody* body : bodies_) {
        world_->removeRigidBody(&body->bt());
        body->WorldGone();
    }
    for (Collider* collider : colliders_) {
        world_->removeCollisionObject(collider->collisionObject());
        collider->WorldGone();
    }
}

PhysicsWorld* PhysicsWorld::Find() { return Engine::exists() ? Engine::current().GetSystem<PhysicsWorld>() : nullptr; }

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::current();
    if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
    auto world = std::make_shared<PhysicsWorld>();
    // Taken before the move, which leaves the local pointer empty.
    PhysicsWorld& ref = *world;
    engine.AddSystem(std::move(world));
    return ref;
}

Vector3 PhysicsWorld::gravity() const { return FromBt(world_->getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    world_->setGravity(ToBt(gravity));
    // Bullet keeps gravity per body and its own setGravity passes over sleeping ones, so each body
    // that uses gravity has it set again.
    for (Rigidbody* body : bodies_)
        if (body->useGravity()) body->SetUseGravity(true);
}

// Only lists the body and does not add it to Bullet, whereas RemoveBody takes it out of both.
void PhysicsWorld::AddBody(Rigidbody& body) { bodies_.push_back(&body); }

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    world_->removeRigidBody(&body.bt());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    // Overlaps are tracked per collider, so a leaving body has each of its parts forgotten.
    for (Collider* part : body.parts()) triggers_.Forget(*part);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    bool trigger = collider.isTrigger;
    world_->addCollisionObject(collider.collisionObject(), trigger ? collision::kTrigger : collision::kStatic,
                               trigger ? collision::kTriggerMask : collision::kStaticMask);
    colliders_.push_back(&collider);
    const btCollisionObject* object = collider.collisionObject();
    // OverGround uses the result of HeightFieldShape::Of on these objects without a null check, so
    // nothing but our own height grids may enter this list.
    if (!trigger && HeightFieldShape::Of(*object->getCollisionShape())) grounds_.push_back(object);
}

// The collider's Bullet object must still exist here: Bullet and grounds_ both find their entry by
// its pointer.
void PhysicsWorld::RemoveCollider(Collider& collider) {
    world_->removeCollisionObject(collider.collisionObject());
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    std::erase(grounds_, collider.collisionObject());
    triggers_.Forget(collider);
}

// Drops the collision algorithms cached for the object's pairs, and their contacts with them,
// while the pairs themselves stay. An object outside the world has no proxy and is left alone.
void PhysicsWorld::ClearPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

void PhysicsWorld::FixedStep(double dt) {
    ++steps_;
    // The loops in this step walk the member lists directly, so BeforeStep, FollowTransform and
    // AfterStep must not add or remove bodies or colliders.
    for (Rigidbody* body : bodies_) body->BeforeStep();
    // Only when a transform that carries a static collider changed: most steps move none.
    if (Transform::watchedClock() != followedAt_) {
        for (Collider* collider : colliders_) collider->FollowTransform();
        followedAt_ = Transform::watchedClock();
    }
    // One substep of exactly dt: the caller sets the pace, and Bullet has no remainder to carry
    // over or interpolate.
    world_->stepSimulation(btScalar(dt), 1, btScalar(dt));
    for (Rigidbody* body : bodies_) body->AfterStep();
    CollectOverlaps();
    // Kept between steps so a step allocates nothing; handlers cannot start another step.
    events_.clear();
    triggers_.EndStep(events_);
    Deliver(events_);
}

void PhysicsWorld::AfterFixedSteps(double alpha) {
    // Indexed, with the size read each time, so the loop survives a list that grows during
    // Present.
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Present(alpha);
}

void PhysicsWorld::CollectOverlaps() {
    // Bullet also keeps manifolds for pairs that are merely close, so each one's contact distances
    // still have to be looked at.
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) ObserveManifold(*dispatcher_->getManifoldByIndexInternal(i));
}

void PhysicsWorld::ObserveManifold(const btPersistentManifold& manifold) {
    const btCollisionObject* a = manifold.getBody0();
    const btCollisionObject* b = manifold.getBody1();
    Collider* triggerA = TriggerOf(a);
    Collider* triggerB = TriggerOf(b);
    // Goes on only when exactly one side is a trigger; two solids or two triggers end here.
    if ((triggerA == nullptr) == (triggerB == nullptr)) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet's distance is negative when the shapes overlap: -0.02 counts as inside, while 0
        // and 0.01 do not.
        if (point.getDistance() >= 0) continue; // near but not inside
        Collider* trigger = triggerA ? triggerA : triggerB;
        // m_index0 belongs to body 0 and m_index1 to body 1; swapping them would name the wrong
        // part of a body made of several shapes.
        Collider* other = triggerA ? SolidOf(b, point.m_index1) : SolidOf(a, point.m_index0);
        if (other && !SameTree(trigger->gameObject(), other->gameObject())) triggers_.Observe(*trigger, *other);
        // One point inside settles the manifold.
        return;
    }
}

void PhysicsWorld::Deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        // Checked before each side: an earlier handler may have taken either out of the world.
        Collider* trigger = e.trigger.get();
        Collider* other = e.other.get();
        if (!trigger || !other || !trigger->inWorld() || !other->inWorld()) continue;
        // Notify holds only the object it calls and the collider it passes, so the trigger is kept
        // alive here across both calls.
        std::shared_ptr<Object> keep = trigger->shared_from_this();
        Notify(trigger->gameObject(), *other, e.enter);
        // Handlers of the first call may have done away with either collider, so both are asked
        // for again.
        if (e.other.get() && e.trigger.get()) Notify(other->gameObject(), *trigger, e.enter);
    }
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           bool hitTriggers) const {
    RayQuery query(*world_, collision::kQuery, collision::kSolids | (hitTriggers ? collision::kTrigger : 0));
    return Cast(query, origin, direction, maxDistance, hit);
}

bool PhysicsWorld::RaycastPast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                               const Rigidbody* skip, const Rigidbody* skipToo, const RayRegion* region) const {
    // A null body becomes a null object, so callers may skip two bodies, one or none. Unlike
    // Raycast, this query has no way to include triggers.
    auto object = [](const Rigidbody* body) -> const btCollisionObject* { return body ? &body->bt() : nullptr; };
    RayQuery query(*world_, collision::kQuery, collision::kSolids, object(skip), object(skipToo));
    query.Within(region);
    return Cast(query, origin, direction, maxDistance, hit);
}

void PhysicsWorld::Gather(RayRegion& region, Vector3 lo, Vector3 hi) const {
    region.Gather(*world_, ToBt(lo), ToBt(hi));
}

// Looks at height grids only and answers true when no grid may reach the point and at least one
// surely lies within depth below it. For a point at height 5 and a depth of 2, a span of 3.5 to 4
// gives true, 2 to 4 does not count, and 4 to 6 ends the search with false.
bool PhysicsWorld::OverGround(Vector3 point, float depth) const {
    bool under = false;
    for (const btCollisionObject* ground : grounds_) {
        const btTransform& where = ground->getWorldTransform();
        // Straight down in the world must be straight down in the grid.
        if (where.getBasis().getColumn(1) != btVector3(0, 1, 0)) return false;
        const btVector3 local = where.invXform(ToBt(point));
        btScalar low = 0, high = 0;
        bool inside = false;
        if (!HeightFieldShape::Of(*ground->getCollisionShape())->SpanAt(local, low, high, inside)) continue;
        // Negated so that a height that is not a number also gives false.
        if (!(high < local.y())) return false; // the surface may be over the point
        if (inside && low > local.y() - depth) under = true;
    }
    return under;
}

bool PhysicsWorld::Cast(const RayQuery& query, Vector3 origin, Vector3 direction, float maxDistance,
                        RaycastHit& hit) const {
    Vector3 dir = direction.normalized();
    // The negated comparison turns away a distance that is not a number along with zero and
    // negative ones.
    if (!(maxDistance > 0) || dir == Vector3::zero()) return false;
    RayQuery::Hit found;
    // A miss returns before hit is written, so the caller's values stay as they were.
    if (!query.Cast(ToBt(origin), ToBt(origin + dir * maxDistance), found)) return false;
    hit.point = FromBt(found.point);
    hit.normal = FromBt(found.normal);
    // The fraction is a share of the whole segment: 0.25 of a 40 unit ray is a distance of 10.
    hit.distance = static_cast<float>(found.fraction) * maxDistance;
    hit.collider = AnyColliderOf(found.object, found.childIndex);
    return true;
}

} // namespace wt
