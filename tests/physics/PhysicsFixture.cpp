/*
 * Builds the scenes the physics tests share: plain boxes, a flat ground, a slope and a drivable
 * jeep. Objects are put together detached and attached only when fully set up, so their components
 * join the world with their final values. The constructor has to run before a test binds or
 * creates anything by type name, since it registers those types.
 */
#include "PhysicsFixture.h"

#include "engine/Input.h"
#include "engine/Registry.h"
#include "motion/MotionTypes.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsTypes.h"
#include "physics/Rigidbody.h"
#include "vehicle/ControlModeSelector.h"
#include "vehicle/VehicleTypes.h"

namespace wt {

PhysicsTest::PhysicsTest() {
    RegisterPhysicsTypes();
    RegisterVehicleTypes();
    RegisterMotionTypes();
    Registry::Register<CallCounter>("CallCounter");
    Registry::Register<TriggerRecorder>("TriggerRecorder");
    // The mode is static and outlives a test, so each one starts again from buttons whatever the
    // last one selected.
    ControlModeSelector::Apply(ControlMode::Buttons);
}

void PhysicsTest::SetAxis(const std::string& axis, float value) { engine().input().SetAxis(axis, value); }

GameObject* PhysicsTest::MakeBox(const std::string& name, Vector3 size, Vector3 position, Quaternion rotation,
                                 bool trigger) {
    auto detached = MakeDetached(name);
    detached->transform().SetLocalPosition(position);
    detached->transform().SetLocalRotation(rotation);
    auto* box = detached->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return Attach(std::move(detached));
}

GameObject* PhysicsTest::MakeGround() { return MakeBox("Ground", {2000, 1, 2000}, {0, -0.5f, 0}); }

Quaternion PhysicsTest::MakeSlope(float degrees) {
    // A negative turn about x lifts the +z side. The centre offset is turned as well, which keeps
    // the top face through the origin: at 30 degrees the centre lies at (0, -0.433, 0.25).
    Quaternion tilt = Quaternion::Euler(-degrees, 0, 0);
    MakeBox("Slope", {200, 1, 400}, tilt * Vector3{0, -0.5f, 0}, tilt);
    return tilt;
}

VehicleController* PhysicsTest::MakeJeep(const JeepSetup& setup) {
    auto jeep = MakeDetached("Jeep");
    jeep->SetTag("Player");
    jeep->transform().SetLocalPosition(setup.position);
    jeep->transform().SetLocalRotation(setup.rotation);
    auto* rb = jeep->AddComponent<Rigidbody>();
    rb->SetMass(setup.mass);
    // This is below the collision box, whose underside is at 0.9 - 0.4 = 0.5, and so helps to keep
    // the jeep upright.
    rb->SetCenterOfMass({0, 0.4f, 0});
    auto* box = jeep->AddComponent<BoxCollider>();
    box->size = {1.8f, 0.8f, 4.0f};
    box->center = {0, 0.9f, 0};
    auto* vehicle = jeep->AddComponent<VehicleController>();
    vehicle->maxEngineTorque = setup.torque;
    vehicle->finalDriveRatio = setup.ratio;
    vehicle->driveType = setup.driveType;
    // Wheels are added left front, left rear, right front, right rear, so indices 0 and 2 steer.
    for (float x : {-0.8f, 0.8f})
        for (float z : {1.4f, -1.4f}) {
            WheelSetup w;
            w.position = {x, 0.5f, z};
            w.steer = z > 0;
            vehicle->wheels.push_back(w);
        }
    // Only ownership moves here; the object stays where it is, so the vehicle pointer remains good
    // to return.
    Attach(std::move(jeep));
    return vehicle;
}

} // namespace wt
