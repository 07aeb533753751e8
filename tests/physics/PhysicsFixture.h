#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "vehicle/VehicleController.h"

namespace wt {

// Counts the trigger crossings its object hears and the tag of the other side.
class TriggerRecorder : public Component {
public:
    int enters = 0;
    int exits = 0;
    std::vector<std::string> tags;
    std::function<void(TriggerRecorder&)> onEnter;

    static void Describe(TypeBuilder<TriggerRecorder>&) {}

    void OnTriggerEnter(Collider& other) override {
        ++enters;
        tags.push_back(other.gameObject().tag());
        if (onEnter) onEnter(*this);
    }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// A bindable target that counts its calls, for end-of-path and other bindings.
class CallCounter : public Component {
public:
    int calls = 0;
    static void Describe(TypeBuilder<CallCounter>& t) { t.Method("Hit", &CallCounter::Hit); }
    void Hit() { ++calls; }
};

// The jeep of the tests: a 1.5 t box on four wheels, 2.8 m between the axles.
struct JeepSetup {
    float torque = 150;
    float ratio = 5;
    int driveType = VehicleController::kRearWheelDrive;
    float mass = 1500;
    Vector3 position{0, 0.3f, 0};
    Quaternion rotation;
};

class PhysicsTest : public TestWorld {
protected:
    PhysicsTest();

    PhysicsWorld& world() { return PhysicsWorld::Get(); }
    void SetAxis(const std::string& axis, float value);

    GameObject* MakeBox(const std::string& name, Vector3 size, Vector3 position, Quaternion rotation = {},
                        bool trigger = false);
    // A flat plain whose top is y = 0.
    GameObject* MakeGround();
    // A plane through the origin rising towards +z; returns its rotation.
    Quaternion MakeSlope(float degrees);
    VehicleController* MakeJeep(const JeepSetup& setup = {});
};

} // namespace wt
