#pragma once

#include <array>
#include <memory>
#include <vector>

#include "WorldMember.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

class btCollisionShape;
class btCompoundShape;
class btDefaultMotionState;
class btRigidBody;
class btTransform;

namespace wt {

class Collider;
class PhysicsWorld;

// Authored as 0 (none) or 1 (interpolate).
enum class RigidbodyInterpolation { None = 0, Interpolate = 1 };

// A simulated body made of the solid colliders on its object. A dynamic body owns its
// object's transform: after each step the body's pose is written there (blended
// between the last two steps when interpolating). A kinematic body follows the
// transform instead. Game code that moves the transform of a dynamic body moves the
// body, keeping its velocity; Teleport also stops it.
//
// Drag is a decay rate per second: with no other force, speed falls as exp(-drag * t).
// The centre of mass is the object's origin plus centerOfMass, in the object's axes.
class Rigidbody : public Component, public WorldMember {
public:
    Rigidbody();
    ~Rigidbody() override;

    static void Describe(TypeBuilder<Rigidbody>& t);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode);
    void SetInterpolationMode(int mode); // the authored number, for bindings
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const; // radians per second, world axes
    void SetAngularVelocity(Vector3 velocity);
    // Newtons at the centre of mass, acting during the next step only.
    void AddForce(Vector3 force);
    // Zeroes the velocities and the forces gathered for the next step.
    void ClearMotion();
    // Moves the body at once, at rest; no trigger pair cached at the old place survives.
    void Teleport(Vector3 position, Quaternion rotation);

    // The simulated pose of the object, not interpolated.
    Vector3 position() const;
    Quaternion rotation() const;

    bool inWorld() const { return world_ != nullptr; }
    PhysicsWorld* world() const { return world_; }
    btRigidBody& bt() { return *body_; }
    const btRigidBody& bt() const { return *body_; }
    bool releasing() const { return releasing_; }

    const std::vector<Collider*>& parts() const { return parts_; }
    bool HasPart(const Collider* collider) const;
    // The collider behind a child of the compound shape (the first part for an unknown index).
    Collider* PartAt(int childIndex) const;
    // A collider on the object was enabled, disabled or changed.
    void PartsChanged(Collider* changed);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the world around each step and once a frame.
    void BeforeStep();
    void AfterStep();
    void Present(double alpha);
    void WorldGone() override;

private:
    void JoinWorld();
    void LeaveWorld();
    void Reinsert();
    void Insert();
    void CollectParts();
    void BuildShape();
    void ApplyMassProps();
    void ApplyDamping();
    void ApplyGravity();
    bool PullTransformChange();
    void PlaceBody(Vector3 position, Quaternion rotation);
    void WritePose(Vector3 position, Quaternion rotation);
    btTransform BodyTransform(Vector3 position, Quaternion rotation) const;
    void ObjectPose(const btTransform& body, Vector3& position, Quaternion& rotation) const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    Vector3 centerOfMass_;

    // Declared so that the body goes first, then what it points at.
    std::vector<std::unique_ptr<btCollisionShape>> childShapes_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;

    // The last pose ObjectPose worked out and what from: asked many times a frame while the
    // body stands where the step left it.
    struct PoseMemo {
        std::array<float, 12> body; // the body's basis, row by row, then its origin
        Vector3 centerOfMass, position;
        Quaternion rotation;
        bool known = false;
    };
    mutable PoseMemo pose_;

    std::vector<Collider*> parts_;       // enabled solid colliders on the object
    std::vector<Collider*> childOwners_; // the part behind each compound child
    PhysicsWorld* world_ = nullptr;
    bool releasing_ = false;
    Vector3 previousPosition_, currentPosition_, writtenPosition_;
    Quaternion previousRotation_, currentRotation_, writtenRotation_;
};

} // namespace wt
