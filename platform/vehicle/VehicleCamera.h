#pragma once

#include "VehicleController.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A third-person follow camera: it moves its own object to `distance` behind and
// `height` above its target vehicle and looks at the vehicle, easing after it in
// LateUpdate, once the vehicle has moved for the frame. A new target, or a target
// that jumped far away (a reset), is taken up at once.
class VehicleCamera : public Component {
public:
    Ref<VehicleController> target;
    float distance = 6;   // m behind the vehicle
    float height = 2.5f;  // m above it
    float lookHeight = 1; // m above the vehicle's origin that the camera looks at
    float followRate = 6; // 1/s: how fast the camera closes on its place
    float turnRate = 4;   // 1/s: how fast it swings behind a turning vehicle

    static void Describe(TypeBuilder<VehicleCamera>& t);

    void SetTarget(VehicleController* vehicle);
    void SetTargetObject(GameObject* vehicle); // the vehicle controller on that object
    void SetDistance(float metres);

    void LateUpdate() override;

private:
    Vector3 PlaceBehind(Vector3 targetPosition, float yawDegrees) const;
    void Snap(const Transform& targetTransform);
    static float Heading(const Transform& t, float fallback);

    VehicleController* following_ = nullptr;
    float yaw_ = 0;
};

} // namespace wt
