/*
 * Puts a collider into the simulation in one of two ways: handed to the Rigidbody on its object as
 * a part, or as a static Bullet object of its own. Enabling attaches, disabling detaches, and
 * Refresh does both so that changed fields take effect. A standalone collider remembers the pose
 * and transform revision it was placed at, and FollowTransform compares against them to touch
 * Bullet only after a real move.
 */
#include "Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "BulletMath.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"
#include "Rigidbody.h"
#include "engine/GameObject.h"

namespace wt {
namespace {
std::uint64_t gNextColliderId = 1;
} // namespace

Collider::Collider() : id_(gNextColliderId++) {}

// The members are still alive here, so the world can unregister object_ before it is freed.
Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("center", &Collider::center);
    t.Field("friction", &Collider::friction);
    t.Method("Refresh", &Collider::Refresh);
}

bool Collider::inWorld() const {
    if (world_) return true;
    // A body pointer alone is not enough: the body must be in the world and list this collider
    // among its parts.
    return partOf_ && partOf_->inWorld() && partOf_->HasPart(this);
}

void Collider::Refresh() {
    if (!isActiveAndEnabled()) return;
    Detach();
    Attach();
}

btTransform Collider::LocalPlacement(Vector3 scale) const {
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(scale, center + ShapeOffset())));
}

btTransform Collider::WorldPlacement(Vector3 position, Quaternion rotation) const {
    return ToBt(position, rotation) * LocalPlacement(placedScale_);
}

void Collider::OnEnable() { Attach(); }
void Collider::OnDisable() { Detach(); }

Rigidbody* Collider::BodyOnObject() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    // A body that is releasing counts as absent, so its colliders go standalone instead of joining
    // it again.
    return body && !body->releasing() ? body : nullptr;
}

void Collider::Attach() {
    if (Rigidbody* body = isTrigger ? nullptr : BodyOnObject()) {
        body->PartsChanged(this);
        return;
    }
    JoinAsStandalone();
}

void Collider::Detach() {
    // object_ is tested too, because WorldGone clears world_ but leaves the Bullet object and the
    // watcher count to be released here.
    if (world_ || object_) {
        LeaveStandalone();
    } else if (partOf_) {
        partOf_->PartsChanged(nullptr);
    }
}

void Collider::JoinAsStandalone() {
    if (world_) return;
    partOf_ = nullptr;
    placedScale_ = transform().lossyScale();
    shape_ = CreateShape(placedScale_);
    if (!shape_) return; // bad data: already logged, the collider stays out of the world
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(this);
    object_->setUserIndex(collision::kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    object_->setFriction(friction);
    // Asleep: the world then skips its bounds each step; FollowTransform refreshes them on a move.
    object_->setActivationState(ISLAND_SLEEPING);
    placedPosition_ = transform().position();
    placedRotation_ = transform().rotation();
    placedRevision_ = transform().chainRevision();
    object_->setWorldTransform(WorldPlacement(placedPosition_, placedRotation_));
    world_ = &PhysicsWorld::Get();
    world_->AddCollider(*this);
    // Taken back by the -1 in LeaveStandalone; watching_ keeps the two balanced when that runs
    // twice.
    transform().AddWatchers(1);
    watching_ = true;
}

void Collider::LeaveStandalone() {
    if (watching_) transform().AddWatchers(-1);
    watching_ = false;
    // Order matters: the world refers to the object and the object to the shape, so they go in
    // that sequence.
    if (world_) world_->RemoveCollider(*this);
    world_ = nullptr;
    object_.reset();
    shape_.reset();
}

void Collider::BecomePartOf(Rigidbody* body) {
    if (body && (world_ || object_)) LeaveStandalone();
    partOf_ = body;
}

void Collider::FollowTransform() {
    const std::uint64_t revision = transform().chainRevision();
    if (revision == placedRevision_) return; // nothing along the chain moved
    placedRevision_ = revision;
    Vector3 position;
    Quaternion rotation;
    transform().GetPositionAndRotation(position, rotation);
    // The revision can change while the pose ends up the same; the bounds update is then saved.
    if (position == placedPosition_ && rotation == placedRotation_) return;
    placedPosition_ = position;
    placedRotation_ = rotation;
    object_->setWorldTransform(WorldPlacement(position, rotation));
    world_->dynamics().updateSingleAabb(object_.get());
}

void Collider::WorldGone() { world_ = nullptr; }

} // namespace wt
