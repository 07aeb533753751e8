/*
 * Runs a wheeled vehicle on Bullet's raycast vehicle, from pedal input to wheel forces to posed
 * wheel models. Each fixed step, Ready builds or rebuilds the Bullet vehicle when needed, the
 * tuning is copied in, the input is eased from last_, Drive turns it into engine, brake and
 * steering values for each wheel, and updateVehicle applies them to the body. builtFor_ is set by
 * Build, so the force code relies on Ready having passed in the same step. One index names the
 * same wheel in wheels, commands_, steerTurns_ and Bullet's list. ForceReset just records a
 * request, which Update carries out; LateUpdate then poses the models from the suspension and spin
 * of the last step.
 */
#include "VehicleController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "ActiveVehicleRegistry.h"
#include "ControlModeSelector.h"
#include "VehicleRaycaster.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsWorld.h"

namespace wt {
namespace {
// m/s times this is km/h. The top speeds are held in km/h and divided by it before they meet a
// body velocity.
constexpr float kKmh = 3.6f;
// Scales rolling resistance alone; HoldOnSlope reads the world's own gravity.
constexpr float kGravity = 9.81f;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kMinRadius = 0.05f;
constexpr float kBrakeNotReverse = 0.5f; // m/s forward: the pedal brakes above this, reverses below
constexpr float kHoldSpeed = 0.5f;       // m/s: with no pedal pressed the vehicle is held below this
constexpr float kHalfLockKmh = 30;       // quick hands while slow: the lock narrows to half by this speed
constexpr float kLeastLock = 0.08f;      // and never below this share of it
} // namespace

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() = default;

void VehicleController::Describe(TypeBuilder<VehicleController>& t) {
    t.Field("canControl", &VehicleController::canControl);
    t.Field("engineRunning", &VehicleController::engineRunning);
    t.Field("maxEngineTorque", &VehicleController::maxEngineTorque);
    t.Field("finalDriveRatio", &VehicleController::finalDriveRatio);
    t.Field("driveType", &VehicleController::driveType);
    t.Field("maxSpeed", &VehicleController::maxSpeed);
    t.Field("maxReverseSpeed", &VehicleController::maxReverseSpeed);
    t.Field("maxSteerAngle", &VehicleController::maxSteerAngle);
    t.Field("brakeForce", &VehicleController::brakeForce);
    t.Field("handbrakeForce", &VehicleController::handbrakeForce);
    t.Field("rollingResistance", &VehicleController::rollingResistance);
    t.Field("suspensionStiffness", &VehicleController::suspensionStiffness);
    t.Field("dampingCompression", &VehicleController::dampingCompression);
    t.Field("dampingRelaxation", &VehicleController::dampingRelaxation);
    t.Field("frictionSlip", &VehicleController::frictionSlip);
    t.Field("rollInfluence", &VehicleController::rollInfluence);
    t.Field("maxSuspensionForce", &VehicleController::maxSuspensionForce);
    t.Field("maxSuspensionTravel", &VehicleController::maxSuspensionTravel);
    t.Field("body", &VehicleController::body);
    t.Field("wheels", &VehicleController::wheels);
    t.Field("respawnPoint", &VehicleController::respawnPoint);
    t.Field("spawnPoint", &VehicleController::spawnPoint);
    t.Method("StartEngine", &VehicleController::StartEngine);
    t.Method("KillEngine", &VehicleController::KillEngine);
    t.Method("SetCanControl", &VehicleController::SetCanControl);
    t.Method("Stop", &VehicleController::Stop);
    t.Method("ForceReset", &VehicleController::ForceReset);
}

// An assigned body wins over the lookup. While nothing has been found the lookup is repeated on
// each call, so a missing body is never cached as an answer.
Rigidbody* VehicleController::rigidbody() const {
    if (Rigidbody* rb = body.get()) return rb;
    // Asked many times a frame; the object's components change only with the live revision.
    if (foundAt_ != GameObject::liveRevision() || !found_) {
        found_ = GetComponent<Rigidbody>();
        foundAt_ = GameObject::liveRevision();
    }
    return found_.get();
}

// The share of full lock allowed at a speed: the smaller of what cornering grip can hold and a
// curve that narrows with speed. The curve alone gives 1/2 at 30 km/h (r = 1) and 1/5 at 60 km/h
// (r = 2), and meets the kLeastLock floor near 102 km/h.
float VehicleController::SteerShare(float kmh, float lockDegrees, float wheelBase) {
    // A turn of radius wheelBase / tan(angle) taken at v asks v² / radius across.
    const float mps = kmh / kKmh, r = kmh / kHalfLockKmh;
    // Guards both divisions below: standing still or having no lock leaves the share at 1.
    if (lockDegrees <= 0 || mps <= 0) return 1;
    const float held = std::atan(kCornerGrip * wheelBase / (mps * mps)) * kDegrees / lockDegrees;
    return std::clamp(std::min(held, 1 / (1 + r * r)), kLeastLock, 1.0f);
}

// Mean z of the steered wheels minus mean z of the others. With steered wheels at 3.0 and two
// fixed axles at -1.0 and -2.2 the result is 3.0 + 1.6 = 4.6 m. Without both kinds, or with the
// steered wheels behind, kWheelBase stands in, so SteerShare gets a positive length from the
// wheels or that constant.
float VehicleController::WheelBase() const {
    float front = 0, rear = 0;
    int fronts = 0, rears = 0;
    for (const WheelSetup& w : wheels) {
        (w.steer ? front : rear) += w.position.z;
        ++(w.steer ? fronts : rears);
    }
    if (!fronts || !rears) return kWheelBase;
    const float base = front / static_cast<float>(fronts) - rear / static_cast<float>(rears);
    return base > 0 ? base : kWheelBase;
}

// Signed km/h along the body's own forward axis: negative in reverse, and sideways sliding does
// not count.
float VehicleController::speed() const {
    Rigidbody* rb = rigidbody();
    if (!rb) return 0;
    return Vector3::Dot(rb->velocity(), rb->rotation() * Vector3::forward()) * kKmh;
}

int VehicleController::wheelCount() const { return vehicle_ ? vehicle_->getNumWheels() : 0; }

// Reports the contact found by the latest updateVehicle; an index out of range, or no built
// vehicle, reads as off the ground.
bool VehicleController::WheelOnGround(int wheel) const {
    return wheel >= 0 && wheel < wheelCount() && vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

float VehicleController::WheelEngineForce(int wheel) const {
    if (wheel < 0 || wheel >= wheelCount()) return 0;
    return static_cast<float>(vehicle_->getWheelInfo(wheel).m_engineForce);
}

void VehicleController::Stop() {
    if (Rigidbody* rb = rigidbody()) rb->ClearMotion();
    // Clears the eased pedals and steering too, or the next step would ease on from the old input.
    last_ = {};
    if (!vehicle_) return;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        btWheelInfo& info = vehicle_->getWheelInfo(i);
        info.m_engineForce = 0;
        // Bullet goes on turning an airborne wheel by its last m_deltaRotation, so without this it
        // would still spin after the stop.
        info.m_deltaRotation = 0;
        info.m_suspensionRelativeVelocity = 0;
    }
}

// Requests made while one is pending are dropped and do not restart the countdown.
void VehicleController::ForceReset() {
    if (resetPending_) return;
    resetPending_ = true;
    resetCountdown_ = kResetSeconds;
}

void VehicleController::Teleport(Vector3 position, Quaternion rotation) {
    Rigidbody* rb = rigidbody();
    if (!rb) return;
    rb->Teleport(position, rotation);
    last_ = {};
    if (!vehicle_) return;
    // The suspension lengths and wheel transforms still belong to the old place, so they are
    // renewed here instead of waiting for the next step.
    vehicle_->resetSuspension();
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        vehicle_->getWheelInfo(i).m_deltaRotation = 0;
        // false takes the body's actual transform; the interpolated one may lag behind the
        // teleport.
        vehicle_->updateWheelTransform(i, false);
    }
}

// Must return true before builtFor_ or vehicle_ is used in a step. A missing body is logged once;
// a body not yet in a world is waited for silently.
bool VehicleController::Ready() {
    Rigidbody* rb = rigidbody();
    if (!rb) {
        if (!warnedNoBody_)
            Debug::LogError("VehicleController on '" + gameObject().path() +
                            "': no Rigidbody to drive; add one to the same object");
        warnedNoBody_ = true;
        return false;
    }
    if (!rb->inWorld()) return false;
    // Bullet's vehicle holds raw pointers to its body and raycaster, so a changed body or a world
    // with another serial calls for a new one.
    if (!vehicle_ || vehicle_->getRigidBody() != &rb->bt() || builtWorld_ != rb->world()->serial()) Build(*rb);
    return true;
}

// The vehicle keeps a raw pointer to the raycaster, so the two are replaced together. Every setup
// adds one wheel, in order, which keeps the indices aligned.
void VehicleController::Build(Rigidbody& rb) {
    raycaster_ = std::make_unique<VehicleRaycaster>(rb.world()->dynamics(), rb.bt());
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &rb.bt(), raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2); // right x, up y, forward z
    for (const WheelSetup& w : wheels) {
        float radius = w.radius;
        // Written as a negated >= so that a NaN radius is caught as well.
        if (!(radius >= kMinRadius)) {
            Debug::LogError("VehicleController on '" + gameObject().path() + "': wheel radius " +
                            std::to_string(w.radius) + " is too small; using " + std::to_string(kMinRadius));
            radius = kMinRadius;
        }
        // An axle pointing left makes Bullet's forward +z and a positive steer a right turn.
        vehicle_->addWheel(ToBt(w.position - rb.centerOfMass()), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                           std::max(w.suspensionRestLength, 0.0f), radius, tuning, w.steer);
    }
    builtFor_ = &rb;
    builtWorld_ = rb.world()->serial();
    ApplyTuning();
    vehicle_->resetSuspension();
}

// Runs every fixed step as well as after a build, so tuning fields changed during play take effect
// on the next step. Travel is held in metres and Bullet wants centimetres: 0.3 becomes 30.
void VehicleController::ApplyTuning() {
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        btWheelInfo& info = vehicle_->getWheelInfo(i);
        info.m_suspensionStiffness = suspensionStiffness;
        info.m_wheelsDampingCompression = dampingCompression;
        info.m_wheelsDampingRelaxation = dampingRelaxation;
        info.m_frictionSlip = frictionSlip;
        info.m_rollInfluence = rollInfluence;
        info.m_maxSuspensionForce = maxSuspensionForce;
        info.m_maxSuspensionTravelCm = maxSuspensionTravel * 100;
    }
}

void VehicleController::FixedUpdate() {
    if (!Ready() || builtFor_->isKinematic()) return; // a kinematic body has no mass to carry
    ApplyTuning();
    const float dt = Time::fixedDeltaTime();
    // Stays zero without control, so the vehicle coasts on rolling resistance and is held once
    // slow. Storing that zero in last_ makes the input ease in from rest when control returns.
    DriveInput input;
    if (canControl) input = DriveInput::Read(ControlModeSelector::CurrentMode(), last_, dt);
    last_ = input;
    Drive(input, dt);
    // Has to outlive the call below, in which Bullet casts the wheel rays through raycaster_.
    VehicleRaycaster::Batch wheelRays(*raycaster_);
    vehicle_->updateVehicle(dt);
}

// Any drive type other than all-wheel falls back to driving the wheels that do not steer.
bool VehicleController::Driven(int wheel) const {
    if (driveType == kAllWheelDrive) return true;
    return !wheels[wheel].steer;
}

// Fills commands_ in the order engine, hold, brakes: hold depends on the engine force left after
// the governor, and the brakes depend on hold. With no wheels, hold keeps the caller's value.
void VehicleController::WheelCommands(const DriveInput& input, float forwardSpeed, float dt, bool& hold) {
    // wheels may change after the build while Bullet keeps its own list, so indices stay within
    // both.
    const int n = std::min(static_cast<int>(wheels.size()), vehicle_->getNumWheels());
    std::vector<WheelCommand>& out = commands_;
    out.assign(n, WheelCommand{});
    if (n == 0) return;
    // Below 0 the pedal brakes while the vehicle rolls forwards, and reverses once it does not.
    float push = input.throttle, pedalBrake = 0;
    // A throttle of -0.8 at 5 m/s gives 0.8 of the brake and no push; at 0.3 m/s it gives a
    // reverse push of 0.8.
    if (input.throttle < 0 && forwardSpeed > kBrakeNotReverse) {
        push = 0;
        pedalBrake = -input.throttle;
    }
    // Comes after the pedal split, so the brake pedal still works with the engine off.
    if (!engineRunning) push = 0;
    float engine = AddEngineForces(out, push, forwardSpeed, dt);
    hold = engine == 0 && pedalBrake == 0 && std::fabs(forwardSpeed) < kHoldSpeed;
    AddBrakes(out, input.handbrake, pedalBrake, hold);
}

// Shares the wheel torque equally among the driven wheels and returns the size of the total force
// in newtons after the governor. Torque 300, ratio 4, full push, two driven wheels of radius 0.3:
// 1200 / (2 * 0.3) = 2000 N each.
float VehicleController::AddEngineForces(std::vector<WheelCommand>& out, float push, float forwardSpeed,
                                         float dt) const {
    const int n = static_cast<int>(out.size());
    int driven = 0;
    for (int i = 0; i < n; ++i) driven += Driven(i) ? 1 : 0;
    if (push == 0 || driven == 0) return 0;
    float total = 0;
    for (int i = 0; i < n; ++i) {
        if (!Driven(i)) continue;
        out[i].engine = maxEngineTorque * finalDriveRatio * push / (driven * std::max(wheels[i].radius, kMinRadius));
        total += out[i].engine;
    }
    // The governor: never more force than brings the vehicle to its top speed in this step.
    float room = push > 0 ? maxSpeed / kKmh - forwardSpeed : -maxReverseSpeed / kKmh - forwardSpeed;
    // At 1000 kg, 0.1 m/s short of the top speed and dt 0.02, room allows 5000 N, so a total of
    // 8000 N is scaled by 0.625. In reverse, room and total are both negative and the ratio stays
    // positive; beyond the top speed it turns negative and clamps to 0.
    float scale = total != 0 ? std::clamp(room * builtFor_->mass() / dt / total, 0.0f, 1.0f) : 0.0f;
    for (WheelCommand& c : out) c.engine *= scale;
    return std::fabs(total * scale);
}

// Brake demands on a wheel do not add up: the strongest wins. The hand brake acts on the wheels
// that do not steer and cuts their engine force; rolling resistance is the least brake on a wheel
// without engine force. out must not be empty, which WheelCommands ensures.
void VehicleController::AddBrakes(std::vector<WheelCommand>& out, float handbrake, float pedalBrake, bool hold) const {
    const float rolling = rollingResistance * builtFor_->mass() * kGravity / out.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        WheelCommand& c = out[i];
        if (!wheels[i].steer && handbrake > 0) {
            c.engine = 0;
            c.brake = handbrakeForce * handbrake;
        }
        c.brake = std::max(c.brake, brakeForce * pedalBrake);
        if (hold) c.brake = std::max(c.brake, brakeForce);
        if (c.engine == 0) c.brake = std::max(c.brake, rolling);
    }
}

// Reads contacts and suspension forces left by the previous updateVehicle, since Drive runs ahead
// of this step's.
void VehicleController::HoldOnSlope() {
    // Bullet's brake cancels the velocity the body has, but gravity then acts for a
    // whole step, so a braked vehicle creeps downhill. Static friction would cancel
    // gravity along the ground: apply that force, no more than the tyres can grip.
    btVector3 normal(0, 0, 0);
    btScalar grip = 0;
    int onGround = 0;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        if (!info.m_raycastInfo.m_isInContact) continue;
        normal += info.m_raycastInfo.m_contactNormalWS;
        grip += info.m_wheelsSuspensionForce * info.m_frictionSlip;
        ++onGround;
    }
    if (onGround == 0 || normal.length2() < SIMD_EPSILON) return;
    normal.normalize();
    Rigidbody& rb = *builtFor_;
    btVector3 weight = ToBt(rb.world()->gravity()) * rb.mass();
    // Takes away the part of the weight that presses into the ground. For 1000 kg on a 10 degree
    // slope about 1700 N remain along it.
    btVector3 along = weight - normal * normal.dot(weight);
    btScalar size = along.length();
    if (size < SIMD_EPSILON) return;
    // The full downhill pull is countered while grip exceeds it; beyond that the force stops at
    // grip and the vehicle slides.
    rb.AddForce(FromBt(-along * (std::min(size, grip) / size)));
}

void VehicleController::Drive(const DriveInput& input, float dt) {
    if (driveType != kRearWheelDrive && driveType != kAllWheelDrive && !warnedDriveType_) {
        Debug::LogWarning("VehicleController on '" + gameObject().path() + "': drive type " +
                          std::to_string(driveType) + " is not 1 (rear) or 2 (all); driving the rear wheels");
        warnedDriveType_ = true;
    }
    Rigidbody& rb = *builtFor_;
    float forwardSpeed = Vector3::Dot(rb.velocity(), rb.rotation() * Vector3::forward());
    bool hold = false;
    WheelCommands(input, forwardSpeed, dt, hold);
    const std::vector<WheelCommand>& commands = commands_;
    float kmh = std::fabs(forwardSpeed) * kKmh;
    // The input is a fraction of a lock that shrinks with speed: with 35 degrees at 60 km/h, full
    // steer gives at most 7 degrees. Speed is taken without sign, so reversing narrows it too.
    float lock = maxSteerAngle * SteerShare(kmh, maxSteerAngle, WheelBase());
    float steerRadians = input.steer * lock / kDegrees;
    if (hold) HoldOnSlope();
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        vehicle_->applyEngineForce(commands[i].engine, i);
        vehicle_->setBrake(commands[i].brake * dt, i); // Bullet's brake is an impulse per step
        vehicle_->setSteeringValue(wheels[i].steer ? steerRadians : 0.0f, i);
    }
}

void VehicleController::Update() {
    if (!resetPending_) return;
    Rigidbody* rb = rigidbody();
    if (rb && rb->isKinematic()) return; // the request waits, its countdown held
    // The countdown is still full on the first update after a request, so the vehicle is placed
    // first and the remaining time just holds off further requests.
    if (resetCountdown_ >= kResetSeconds) {
        ActiveVehicleRegistry::StopActiveVehicle();
        PlaceForReset();
    }
    resetCountdown_ -= Time::deltaTime();
    if (resetCountdown_ <= 0) resetPending_ = false;
}

// resetPoints_, when set, replaces both object fields, even if it returns neither point. A respawn
// point is preferred to the spawn point.
void VehicleController::PlaceForReset() {
    ResetPoints points;
    if (resetPoints_) {
        points = resetPoints_();
    } else {
        if (GameObject* r = respawnPoint.get()) points.respawn = &r->transform();
        if (GameObject* s = spawnPoint.get()) points.spawn = &s->transform();
    }
    if (points.respawn) {
        // Just the heading is kept, so a tilted respawn point still sets the vehicle down level,
        // raised by kRespawnDrop. A spawn point is used exactly as placed.
        float heading = points.respawn->rotation().eulerAngles().y;
        Teleport(points.respawn->position() + Vector3::up() * kRespawnDrop, Quaternion::Euler(0, heading, 0));
    } else if (points.spawn) {
        Teleport(points.spawn->position(), points.spawn->rotation());
    } else {
        Debug::LogWarning("VehicleController on '" + gameObject().path() +
                          "': reset without a respawn or spawn point; the vehicle stays where it is");
    }
}

void VehicleController::LateUpdate() { PlaceWheelModels(); }

void VehicleController::PlaceWheelModels() {
    if (!vehicle_) return;
    const int n = std::min(static_cast<int>(wheels.size()), vehicle_->getNumWheels());
    const Transform& t = transform();
    // Grows only, so cached turns of existing wheels survive.
    if (steerTurns_.size() < static_cast<std::size_t>(n)) steerTurns_.resize(n);
    for (int i = 0; i < n; ++i) {
        GameObject* model = wheels[i].model.get();
        if (!model) continue;
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        // From the suspension and spin alone, so the wheels follow the interpolated body.
        Vector3 local = wheels[i].position - Vector3::up() * static_cast<float>(info.m_raycastInfo.m_suspensionLength);
        // The steering quaternion is kept until the angle changes, as it often stays the same for
        // many frames; the spin is worked out each time.
        SteerTurn& steer = steerTurns_[i];
        const float steerDegrees = static_cast<float>(info.m_steering) * kDegrees;
        // Bit for bit, so that -0 and 0 keep their own turns.
        if (!steer.known || std::bit_cast<std::uint32_t>(steer.degrees) != std::bit_cast<std::uint32_t>(steerDegrees)) {
            steer = {true, steerDegrees, Quaternion::AngleAxis(steerDegrees, Vector3::up())};
        }
        // The right-hand factor acts first: the wheel rolls about its own axle, then that axle is
        // steered. Swapped, a steered wheel would tumble about the vehicle's axis.
        Quaternion turn =
            steer.turn * Quaternion::AngleAxis(static_cast<float>(info.m_rotation) * kDegrees, Vector3::right());
        model->transform().SetPositionAndRotation(t.TransformPoint(local), t.rotation() * turn);
    }
}

} // namespace wt
