#include "VehicleCamera.h"

#include <cmath>
#include <numbers>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {
namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kJumpFactor = 4; // further than this many follow distances: snap

float Ease(float rate, float dt) { return 1 - std::exp(-std::max(rate, 0.0f) * dt); }

float AngleBetween(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
} // namespace

void VehicleCamera::Describe(TypeBuilder<VehicleCamera>& t) {
    t.Field("target", &VehicleCamera::target);
    t.Field("distance", &VehicleCamera::distance);
    t.Field("height", &VehicleCamera::height);
    t.Field("lookHeight", &VehicleCamera::lookHeight);
    t.Field("followRate", &VehicleCamera::followRate);
    t.Field("turnRate", &VehicleCamera::turnRate);
    t.Method("SetTarget", &VehicleCamera::SetTargetObject);
    t.Method("SetDistance", &VehicleCamera::SetDistance);
}

void VehicleCamera::SetTarget(VehicleController* vehicle) { target = vehicle; }

void VehicleCamera::SetTargetObject(GameObject* vehicle) {
    VehicleController* controller = vehicle ? vehicle->GetComponent<VehicleController>() : nullptr;
    if (vehicle && !controller)
        Debug::LogWarning("VehicleCamera: '" + vehicle->name() + "' has no VehicleController to follow");
    SetTarget(controller);
}

void VehicleCamera::SetDistance(float metres) { distance = std::max(metres, 0.0f); }

float VehicleCamera::Heading(const Transform& t, float fallback) {
    Vector3 f = t.forward();
    if (f.x * f.x + f.z * f.z < 1e-6f) return fallback; // pointing straight up or down
    return std::atan2(f.x, f.z) * kDegrees;
}

Vector3 VehicleCamera::PlaceBehind(Vector3 targetPosition, float yawDegrees) const {
    float yaw = yawDegrees / kDegrees;
    Vector3 back{-std::sin(yaw), 0, -std::cos(yaw)};
    return targetPosition + back * distance + Vector3::up() * height;
}

void VehicleCamera::Snap(const Transform& targetTransform) {
    yaw_ = Heading(targetTransform, yaw_);
    transform().SetPosition(PlaceBehind(targetTransform.position(), yaw_));
}

void VehicleCamera::LateUpdate() {
    VehicleController* vehicle = target.get();
    if (!vehicle) {
        following_ = nullptr;
        return;
    }
    const Transform& t = vehicle->transform();
    Vector3 targetPosition = t.position();
    if (vehicle != following_) {
        following_ = vehicle;
        Snap(t);
    } else {
        float dt = Time::deltaTime();
        yaw_ += AngleBetween(yaw_, Heading(t, yaw_)) * Ease(turnRate, dt);
        Vector3 wanted = PlaceBehind(targetPosition, yaw_);
        Vector3 now = transform().position();
        if (Vector3::Distance(now, wanted) > kJumpFactor * std::max(distance + height, 1.0f))
            Snap(t);
        else
            transform().SetPosition(Vector3::Lerp(now, wanted, Ease(followRate, dt)));
    }
    transform().LookAt(targetPosition + Vector3::up() * lookHeight);
}

} // namespace wt
