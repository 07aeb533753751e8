#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "DriveInput.h"
#include "ResetPoints.h"
#include "WheelSetup.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "physics/Rigidbody.h"

class btRaycastVehicle;

namespace wt {

class VehicleRaycaster;

// A wheeled vehicle on Bullet's raycast vehicle, driving a Rigidbody (its own
// object's unless `body` names another). Speeds are in km/h: `maxSpeed` 10 means the
// engine never pushes the vehicle past 10 km/h. The engine's torque (N m) times the
// final drive ratio, over the wheel radius, is the force at the driven wheels: the
// rear axle for driveType 1, every wheel for driveType 2. Brakes and the parking hold
// act only on wheels without engine force, as Bullet requires.
//
// The vehicle is updated just before each physics step rather than as a Bullet
// action after it: the physics is the same, but a parked vehicle's velocity then
// reads zero instead of carrying the next step's suspension impulse.
//
// The player's input drives it only while `canControl` is set. A forced reset waits
// while the body is kinematic; once it runs it stops the active vehicle and puts this
// one at the respawn point (3 up, heading only) or else exactly at the spawn point,
// and ignores further requests for 2 seconds of game time.
class VehicleController : public Component {
public:
    static constexpr float kResetSeconds = 2;
    static constexpr float kRespawnDrop = 3;
    static constexpr int kRearWheelDrive = 1;
    static constexpr int kAllWheelDrive = 2;

    bool canControl = true;
    bool engineRunning = true;
    float maxEngineTorque = 150; // N m
    float finalDriveRatio = 5;
    int driveType = kRearWheelDrive;
    float maxSpeed = 120;             // km/h
    float maxReverseSpeed = 25;       // km/h
    float maxSteerAngle = 35;         // degrees at standstill
    float brakeForce = 4000;          // N per wheel
    float handbrakeForce = 6000;      // N per rear wheel
    float rollingResistance = 0.015f; // share of the weight that resists rolling
    // Bullet's suspension works per kilogram of the body: stiffness in N/m per kg.
    float suspensionStiffness = 35;
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float frictionSlip = 2.0f;
    float rollInfluence = 0.1f;
    float maxSuspensionForce = 100000; // N per wheel; Bullet's default cannot carry a jeep
    float maxSuspensionTravel = 0.3f;  // m each way from rest
    Ref<Rigidbody> body;
    std::vector<WheelSetup> wheels;
    // Where a forced reset puts the vehicle when no provider is set.
    Ref<GameObject> respawnPoint;
    Ref<GameObject> spawnPoint;

    VehicleController();
    ~VehicleController() override;

    static void Describe(TypeBuilder<VehicleController>& t);

    void StartEngine() { engineRunning = true; }
    void KillEngine() { engineRunning = false; }
    void SetCanControl(bool can) { canControl = can; }
    // At rest now: no velocity, no pending force, wheels not spinning.
    void Stop();
    // Requests the forced reset; ignored while one is pending.
    void ForceReset();
    bool resetPending() const { return resetPending_; }
    // The game's respawn and spawn points, read when a reset runs; overrides the fields.
    void SetResetPoints(std::function<ResetPoints()> provider) { resetPoints_ = std::move(provider); }
    // Places the vehicle at rest: velocities and forces zeroed, body and motion state
    // moved, cached overlaps cleared, suspension reset.
    void Teleport(Vector3 position, Quaternion rotation);

    // The share of a lock of lockDegrees the wheels turn to at this speed on axles
    // wheelBase apart: narrowing gently while slow, and at speed to no sharper a turn
    // than the tyres hold at kCornerGrip, so that a key held at speed takes the bend
    // without throwing the vehicle into a spin.
    static float SteerShare(float kmh, float lockDegrees = 35, float wheelBase = kWheelBase);
    static constexpr float kCornerGrip = 9.5f; // m/s² across at full lock
    static constexpr float kWheelBase = 2.7f;  // the jeeps' own, when the wheels do not tell
    // km/h along the vehicle's forward axis; negative when rolling backwards.
    float speed() const;
    Rigidbody* rigidbody() const;
    int wheelCount() const;
    bool WheelOnGround(int wheel) const;
    float WheelEngineForce(int wheel) const;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct WheelCommand {
        float engine = 0; // N
        float brake = 0;  // N
    };
    // A wheel model's steering turn, kept while its angle stays: most frames it does.
    struct SteerTurn {
        bool known = false;
        float degrees = 0;
        Quaternion turn;
    };

    bool Ready();
    void Build(Rigidbody& rb);
    void ApplyTuning();
    void Drive(const DriveInput& input, float dt);
    // hold: no pedal and nearly still, so every wheel brakes to keep the vehicle parked.
    // Fills commands_, which keeps its room between steps so that a step allocates nothing.
    void WheelCommands(const DriveInput& input, float forwardSpeed, float dt, bool& hold);
    // Returns the size of the total engine force after the governor.
    float AddEngineForces(std::vector<WheelCommand>& out, float push, float forwardSpeed, float dt) const;
    void AddBrakes(std::vector<WheelCommand>& out, float handbrake, float pedalBrake, bool hold) const;
    bool Driven(int wheel) const;
    // From the rear axle to the steered one, metres.
    float WheelBase() const;
    void HoldOnSlope();
    void PlaceForReset();
    void PlaceWheelModels();

    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    Rigidbody* builtFor_ = nullptr;
    std::uint64_t builtWorld_ = 0; // serial of the world the wheel rays look into
    DriveInput last_;              // the previous step's, for the pedals' and buttons' easing
    bool resetPending_ = false;
    float resetCountdown_ = 0;
    bool warnedNoBody_ = false;
    bool warnedDriveType_ = false;
    std::function<ResetPoints()> resetPoints_;
    std::vector<WheelCommand> commands_;
    std::vector<SteerTurn> steerTurns_;
    mutable Ref<Rigidbody> found_; // the object's own body, looked up at foundAt_
    mutable std::uint64_t foundAt_ = 0;
};

} // namespace wt
