#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// One wheel of a vehicle, authored as a JSON object. `position` is where the
// suspension is mounted, in the vehicle object's space; the wheel hangs below it.
// Steered wheels are the front axle; the others are the rear axle.
struct WheelSetup {
    Vector3 position;
    float radius = 0.4f;
    float suspensionRestLength = 0.3f;
    bool steer = false;
    Ref<GameObject> model; // placed at the wheel each frame, when set

    static void Describe(TypeBuilder<WheelSetup>& t) {
        t.Field("position", &WheelSetup::position);
        t.Field("radius", &WheelSetup::radius);
        t.Field("suspensionRestLength", &WheelSetup::suspensionRestLength);
        t.Field("steer", &WheelSetup::steer);
        t.Field("model", &WheelSetup::model);
    }
};

} // namespace wt
