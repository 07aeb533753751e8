#pragma once

#include <cstdint>
#include <memory>

#include "WorldMember.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace wt {

class PhysicsWorld;
class Rigidbody;

// The base of every collision shape on an object. A solid collider on an object with a
// Rigidbody is part of that body; any other collider (scenery, every trigger volume) is
// an object of its own in the world that follows its scene object's transform.
// Shape fields take effect when the collider is enabled, or at Refresh.
class Collider : public Component, public WorldMember {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center; // local offset of the shape
    float friction = 0.5f;

    static void Describe(TypeBuilder<Collider>& t);

    // Creation order; trigger events are ordered by it.
    std::uint64_t id() const { return id_; }
    // The body this collider is a part of, or null for scenery and triggers.
    Rigidbody* attachedRigidbody() const { return partOf_; }
    // Taking part in the simulation right now.
    bool inWorld() const;
    // Rebuilds the shape after its fields changed.
    void Refresh();

    // The shape at the object's scale; null, with an error logged, when the data is bad.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) = 0;
    // Where the shape's own origin lies from the collider's centre, unscaled.
    virtual Vector3 ShapeOffset() const { return {}; }
    // The shape's placement in its object's space.
    btTransform LocalPlacement(Vector3 scale) const;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the world before each step.
    void FollowTransform();
    // The standalone Bullet object, null while part of a body or out of the world.
    btCollisionObject* collisionObject() const { return object_.get(); }
    void WorldGone() override;
    // Called by the body that collects its parts.
    void BecomePartOf(Rigidbody* body);
    void LeaveStandalone();
    void JoinAsStandalone();

private:
    void Attach();
    void Detach();
    Rigidbody* BodyOnObject() const;
    btTransform WorldPlacement(Vector3 position, Quaternion rotation) const;

    std::uint64_t id_;
    Rigidbody* partOf_ = nullptr;
    PhysicsWorld* world_ = nullptr; // set while standalone in a world
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Vector3 placedPosition_;
    Quaternion placedRotation_;
    std::uint64_t placedRevision_ = 0; // the transform chain's revision when last placed
    bool watching_ = false;            // counted on its transform chain while placed
    Vector3 placedScale_;
};

} // namespace wt
