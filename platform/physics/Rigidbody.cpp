/*
 * Keeps one Bullet body in step with its game object's transform and merges the object's solid
 * colliders into one compound shape. JoinWorld gathers parts, builds the shape, sets mass and
 * pose, then inserts; later changes of parts, centre of mass or kinematic state go through
 * Reinsert. Around a step, BeforeStep takes in the transform, AfterStep records the new pose and
 * Present blends the last two. The pose last written to the transform is remembered, so a
 * difference means other code moved it. Bullet's pose sits at the centre of mass, the transform at
 * the object's origin.
 */
#include "Rigidbody.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include "BulletMath.h"
#include "Collider.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace wt {
namespace {
// Bullet takes a mass of zero to mean immovable, so a dynamic body needs a floor above it.
constexpr float kMinMass = 0.001f;

// Bullet's damping d removes the fraction d of the speed per second.
btScalar DampingFor(float drag) { return btScalar(1.0f - std::exp(-std::max(drag, 0.0f))); }

// Bit for bit: the same bits give the same pose, and -0 is not 0.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(const Vector3& a, const Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
// Three rows of the basis, then the origin. Copying by component leaves out the fourth, unused
// number that btVector3 carries, which could differ between equal poses.
std::array<float, 12> Numbers(const btTransform& t) {
    static_assert(sizeof(btScalar) == sizeof(float), "kept as floats, bit for bit");
    std::array<float, 12> n;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) n[r * 3 + c] = t.getBasis()[r][c];
    for (int i = 0; i < 3; ++i) n[9 + i] = t.getOrigin()[i];
    return n;
}
bool SameBits(const std::array<float, 12>& a, const std::array<float, 12>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i])) return false;
    return true;
}

} // namespace

Rigidbody::Rigidbody()
    : compound_(std::make_unique<btCompoundShape>()), motion_(std::make_unique<btDefaultMotionState>()) {
    // The body exists before any world does, so speeds and damping can be set early. The inertia
    // of 1 per axis lasts until ApplyMassProps works out a real one.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, motion_.get(), compound_.get(), btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(collision::kBodyObject);
    ApplyDamping();
}

Rigidbody::~Rigidbody() {
    // Runs while the body and its shapes are still alive; after LeaveWorld or WorldGone the
    // pointer is null and nothing is called.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    // The fields are bound to the members, not the setters, so a value written this way reaches
    // Bullet when an Apply method next runs, as in JoinWorld.
    t.Field("mass", &Rigidbody::mass_);
    t.Field("drag", &Rigidbody::drag_);
    t.Field("angularDrag", &Rigidbody::angularDrag_);
    t.Field("useGravity", &Rigidbody::useGravity_);
    t.Field("isKinematic", &Rigidbody::isKinematic_);
    t.Field("interpolation", &Rigidbody::interpolation_);
    t.Field("centerOfMass", &Rigidbody::centerOfMass_);
    t.Method("SetMass", &Rigidbody::SetMass);
    t.Method("SetDrag", &Rigidbody::SetDrag);
    t.Method("SetKinematic", &Rigidbody::SetKinematic);
    // Bound to the integer version, which checks the range before casting to the enum.
    t.Method("SetInterpolation", &Rigidbody::SetInterpolationMode);
    t.Method("ClearMotion", &Rigidbody::ClearMotion);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is replaced too.
    if (!(mass >= kMinMass)) {
        Debug::LogWarning("Rigidbody on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                          " is too small; using " + std::to_string(kMinMass));
        mass = kMinMass;
    }
    mass_ = mass;
    ApplyMassProps();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplyGravity();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Bullet derives speeds for a kinematic body from its moves; clearing them lets the body start
    // at rest when it turns dynamic.
    if (!kinematic) ClearMotion();
    // Group and mask are fixed when a body is added to Bullet, so a live body must be taken out
    // and put back to change them.
    if (world_)
        Reinsert();
    else
        ApplyMassProps();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation mode) {
    interpolation_ = mode;
    // A fresh start: no blend from a pose the body had before the switch.
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
}

void Rigidbody::SetInterpolationMode(int mode) {
    if (mode != 0 && mode != 1) {
        Debug::LogWarning("Rigidbody on '" + gameObject().name() + "': interpolation " + std::to_string(mode) +
                          " is not 0 (none) or 1 (interpolate)");
        return;
    }
    SetInterpolation(static_cast<RigidbodyInterpolation>(mode));
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    // Read before centerOfMass_ changes, because the conversion from Bullet's pose uses it.
    // PlaceBody then puts the object back where it was, with the body at its new centre.
    Vector3 position = this->position();
    Quaternion rotation = this->rotation();
    centerOfMass_ = local;
    if (!world_) return;
    Reinsert(); // children are placed relative to the centre of mass
    PlaceBody(position, rotation);
}

Vector3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    body_->setLinearVelocity(ToBt(velocity));
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    body_->setAngularVelocity(ToBt(velocity));
    body_->activate(true);
}

void Rigidbody::AddForce(Vector3 force) {
    // Bullet sums forces for the coming step and clears them after it, so a lasting push must be
    // added for every step.
    body_->applyCentralForce(ToBt(force));
    body_->activate(true);
}

void Rigidbody::ClearMotion() {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet keeps these separate velocities for extrapolating poses, so they have to be cleared
    // along with the real ones.
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
}

void Rigidbody::Teleport(Vector3 position, Quaternion rotation) {
    ClearMotion();
    PlaceBody(position, rotation);
}

Vector3 Rigidbody::position() const {
    Vector3 p;
    Quaternion q;
    ObjectPose(body_->getWorldTransform(), p, q);
    return p;
}

Quaternion Rigidbody::rotation() const {
    Vector3 p;
    Quaternion q;
    ObjectPose(body_->getWorldTransform(), p, q);
    return q;
}

bool Rigidbody::HasPart(const Collider* collider) const {
    return std::find(parts_.begin(), parts_.end(), collider) != parts_.end();
}

Collider* Rigidbody::PartAt(int childIndex) const {
    // Indexes childOwners_, not parts_: if the second of three parts made no shape, child 1
    // belongs to the third part. An index out of range, such as -1, falls back to the first owner.
    if (childIndex >= 0 && childIndex < static_cast<int>(childOwners_.size())) return childOwners_[childIndex];
    return childOwners_.empty() ? nullptr : childOwners_.front();
}

void Rigidbody::PartsChanged(Collider* changed) {
    // Not live: OnEnable collects the parts. Going to sleep: OnDisable takes them all out.
    if (!isActiveAndEnabled() || !gameObject().activeInHierarchy()) return;
    // A collider that is already a part needs no rebuild; passing null forces one.
    if (changed && HasPart(changed)) return;
    Reinsert();
}

void Rigidbody::OnEnable() { JoinWorld(); }
void Rigidbody::OnDisable() { LeaveWorld(); }

void Rigidbody::OnDestroy() {
    // Without their body the solid colliders become scenery, as if never attached.
    releasing_ = true;
    // Goes through the components rather than parts_, which LeaveWorld empties.
    for (const auto& c : gameObject().components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (collider && !collider->destroyed() && collider->isActiveAndEnabled() && !collider->isTrigger)
            collider->JoinAsStandalone();
    }
}

void Rigidbody::JoinWorld() {
    if (world_) return;
    // The order matters: CollectParts and ApplyGravity use world_, the inertia needs the finished
    // shape, and the pose is set before Insert so that the body enters the broadphase in the right
    // place.
    world_ = &PhysicsWorld::Get();
    CollectParts();
    BuildShape();
    ApplyMassProps();
    ApplyDamping();
    const Transform& t = transform();
    PlaceBody(t.position(), t.rotation());
    world_->AddBody(*this);
    Insert();
}

void Rigidbody::LeaveWorld() {
    if (!world_) return;
    world_->RemoveBody(*this);
    world_ = nullptr;
    for (Collider* part : parts_) part->BecomePartOf(nullptr);
    parts_.clear();
    // Cleared together with parts_, so PartAt gives null instead of a collider that has been let
    // go.
    childOwners_.clear();
}

void Rigidbody::Insert() {
    int group = isKinematic_ ? collision::kKinematic : collision::kDynamic;
    int mask = isKinematic_ ? collision::kKinematicMask : collision::kDynamicMask;
    world_->dynamics().addRigidBody(body_.get(), group, mask);
    ApplyGravity();
    // Sleeping bodies stop reporting to triggers and stop feeling wheel forces.
    body_->forceActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::Reinsert() {
    if (!world_) return;
    // Taken out before BuildShape frees the old shapes, which Bullet would otherwise still be
    // using. Pose and velocity live in the body and survive the round trip.
    world_->dynamics().removeRigidBody(body_.get());
    CollectParts();
    BuildShape();
    ApplyMassProps();
    Insert();
}

void Rigidbody::CollectParts() {
    std::vector<Collider*> next;
    for (const auto& c : gameObject().components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        // Enabled and live, not merely enabled: a collider being disabled or destroyed
        // is still flagged enabled during its own OnDisable, which is what calls us.
        if (collider && !collider->destroyed() && collider->isActiveAndEnabled() && !collider->isTrigger)
            next.push_back(collider);
    }
    // Colliders that dropped out are released, and their trigger pairs forgotten, before the new
    // set is claimed.
    for (Collider* old : parts_) {
        if (std::find(next.begin(), next.end(), old) != next.end()) continue;
        world_->ForgetOverlaps(*old);
        old->BecomePartOf(nullptr);
    }
    for (Collider* part : next) part->BecomePartOf(this);
    parts_ = std::move(next);
}

void Rigidbody::BuildShape() {
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    childOwners_.clear();
    Vector3 scale = transform().lossyScale();
    // Children are stored relative to the centre of mass: with the centre at (0, -0.5, 0), a
    // collider at the object's origin lands at (0, 0.5, 0).
    btTransform toCentre(btQuaternion::getIdentity(), ToBt(-centerOfMass_));
    for (Collider* part : parts_) {
        std::unique_ptr<btCollisionShape> shape = part->CreateShape(scale);
        if (!shape) continue; // logged by the collider
        compound->addChildShape(toCentre * part->LocalPlacement(scale), shape.get());
        shapes.push_back(std::move(shape));
        childOwners_.push_back(part);
    }
    // The body is pointed at the new compound before the old one is freed by the moves below. The
    // compound holds only raw pointers to its children, so childShapes_ must live as long as it
    // does.
    body_->setCollisionShape(compound.get());
    // Bullet has one friction per body here, so the first part with a shape sets it for all of
    // them.
    body_->setFriction(childOwners_.empty() ? 0.5f : childOwners_.front()->friction);
    compound_ = std::move(compound);
    childShapes_ = std::move(shapes);
}

void Rigidbody::ApplyMassProps() {
    if (isKinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(mass_, mass_, mass_);
        // Bullet takes a compound's inertia from its bounding box. Without children there is no
        // box to use, so each axis keeps the mass as its value: mass 2 gives (2, 2, 2).
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    // After setMassProps, which marks every massless body static: a kinematic body must
    // stay on the world's moving list to have its pose read each step.
    int flags =
        body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // The world-space tensor is derived from the local inertia just set and the body's rotation,
    // so it has to be refreshed.
    body_->updateInertiaTensor();
    // Bullet stores gravity as a force computed from the current mass, so this must follow
    // setMassProps.
    ApplyGravity();
}

// Bullet multiplies speed by (1 - d) to the power of the step time, so speed falls as exp(-drag *
// t) whatever the step length. Drag 1 gives d = 0.632 and leaves 0.368 of the speed after a
// second.
void Rigidbody::ApplyDamping() { body_->setDamping(DampingFor(drag_), DampingFor(angularDrag_)); }

void Rigidbody::ApplyGravity() {
    int flags = body_->getFlags();
    if (useGravity_) {
        // The flag decides whether the Bullet world may overwrite this body's gravity, when the
        // body is added or the world's gravity changes. Outside a world a fixed value is used
        // until Insert applies the world's own.
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(world_ ? world_->dynamics().getGravity() : btVector3(0, -9.81f, 0));
    } else {
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::PlaceBody(Vector3 position, Quaternion rotation) {
    btTransform pose = BodyTransform(position, rotation);
    // All three copies of the pose are set, or Bullet could go on interpolating from the old
    // place.
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    motion_->setWorldTransform(pose);
    // There is no broadphase handle before insertion, and then no cached pairs or bounds to
    // refresh.
    if (world_ && body_->getBroadphaseHandle()) {
        world_->ClearPairs(*body_);
        world_->dynamics().updateSingleAabb(body_.get());
    }
    ObjectPose(pose, currentPosition_, currentRotation_);
    // Equal previous and current poses keep Present from sweeping the object across the jump.
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
    WritePose(position, rotation);
}

bool Rigidbody::PullTransformChange() {
    const Transform& t = transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    // Compared with the last written pose, not the body's, since Present may have written a blend.
    // Between x = 1 and 2 at alpha 0.5 it writes 1.5, which is no change; if game code then sets
    // 4, the body moves to 4.
    if (position == writtenPosition_ && rotation == writtenRotation_) return false;
    PlaceBody(position, rotation);
    return true;
}

void Rigidbody::WritePose(Vector3 position, Quaternion rotation) {
    Transform& t = transform();
    t.SetPositionAndRotation(position, rotation);
    // Read back: a parent's transform may round the values.
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
}

btTransform Rigidbody::BodyTransform(Vector3 position, Quaternion rotation) const {
    // With the centre of mass at (0, 1, 0), an unrotated object at (5, 0, 0) has its body at (5,
    // 1, 0); ObjectPose undoes this.
    return ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass_));
}

void Rigidbody::ObjectPose(const btTransform& body, Vector3& position, Quaternion& rotation) const {
    const std::array<float, 12> numbers = Numbers(body);
    // The last conversion is kept and reused while both inputs have the same bits, which spares a
    // resting body the matrix product and the quaternion extraction.
    if (!pose_.known || !SameBits(pose_.body, numbers) || !SameBits(pose_.centerOfMass, centerOfMass_)) {
        btTransform object = body * btTransform(btQuaternion::getIdentity(), ToBt(-centerOfMass_));
        pose_ = {numbers, centerOfMass_, FromBt(object.getOrigin()), FromBt(object.getRotation()), true};
    }
    position = pose_.position;
    rotation = pose_.rotation;
}

void Rigidbody::BeforeStep() {
    if (!isKinematic_) {
        PullTransformChange();
        return;
    }
    // Bullet reads a kinematic body's pose from its motion state and derives its velocity.
    const Transform& t = transform();
    motion_->setWorldTransform(BodyTransform(t.position(), t.rotation()));
    // Keeping every remembered pose at the transform means that a later switch to dynamic finds
    // neither a stale blend nor a false change.
    currentPosition_ = previousPosition_ = writtenPosition_ = t.position();
    currentRotation_ = previousRotation_ = writtenRotation_ = t.rotation();
}

void Rigidbody::AfterStep() {
    if (isKinematic_) return;
    // Moved along before the new pose is read, so the pair always spans the latest step, even when
    // several steps run in a row.
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
    ObjectPose(body_->getWorldTransform(), currentPosition_, currentRotation_);
    WritePose(currentPosition_, currentRotation_);
}

void Rigidbody::Present(double alpha) {
    if (isKinematic_) return;
    // Checked before blending, or a move made by game code would be overwritten and lost.
    if (PullTransformChange()) return;
    if (interpolation_ != RigidbodyInterpolation::Interpolate) return; // AfterStep wrote the pose
    float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    // Shows the object up to one step behind: from x = 2 to 3 at alpha 0.25 it stands at 2.25.
    // Only the transform gets the blend; Bullet's pose stays as simulated.
    WritePose(Vector3::Lerp(previousPosition_, currentPosition_, a),
              Quaternion::Slerp(previousRotation_, currentRotation_, a));
}

void Rigidbody::WorldGone() {
    // Ends like LeaveWorld but makes no call into the world, and the null pointer keeps the
    // destructor from making one later.
    world_ = nullptr;
    for (Collider* part : parts_) part->BecomePartOf(nullptr);
    parts_.clear();
    childOwners_.clear();
}

} // namespace wt
