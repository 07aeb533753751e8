#pragma once

#include <cstdint>

#include "VehicleController.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "physics/RayRegion.h"

namespace wt {

// A third-person chase camera, placed in LateUpdate once the vehicle has moved for the
// frame. It swings behind the vehicle's heading on a critically damped spring that may
// never trail it by more than `maxLag` degrees, so the screen always shows where the
// vehicle points; it looks a little ahead along the velocity and drops back a little
// with speed. Whatever solid stands
// between the vehicle and the camera's place pulls it in at once; it eases back out
// afterwards. It keeps `groundClearance` above the ground under it. While `trailer` is
// active (a towed vehicle) the camera rises and pulls back until the trailer is in
// view and not in the line of sight to the vehicle. A new target, or a target that
// jumped far away (a reset), is taken up at once.
class VehicleCamera : public Component {
public:
    Ref<VehicleController> target;
    Ref<GameObject> trailer;       // framed with the target while active
    float distance = 6;            // m behind the vehicle
    float height = 2.5f;           // m above it
    float lookHeight = 1;          // m above the vehicle's origin that the camera looks at
    float followRate = 6;          // 1/s: how fast distance and height changes are taken up
    float turnRate = 9;            // 1/s: the heading spring's natural frequency
    float maxLag = 30;             // degrees the camera may trail the heading
    float lookAhead = 0.25f;       // s of the vehicle's ground velocity the look point leads by
    float maxLookAhead = 4;        // m
    float speedDistance = 0.06f;   // s: extra metres behind per m/s of forward speed, to see more road
    float maxSpeedDistance = 2.5f; // m
    float groundClearance = 1.2f;  // m above the ground under the camera
    float pullInMargin = 0.4f;     // m kept clear of whatever the camera was pulled in by
    float easeOutRate = 1.5f;      // 1/s: how fast it backs out once the view is clear
    float viewAngle = 56;          // degrees across the cone the trailer is kept inside

    static void Describe(TypeBuilder<VehicleCamera>& t);

    void SetTarget(VehicleController* vehicle);
    void SetTargetObject(GameObject* vehicle); // the vehicle controller on that object
    void SetDistance(float metres);
    void SetTrailer(GameObject* towed);

    void LateUpdate() override;

private:
    struct Box {
        Vector3 min, max;
    };
    Vector3 Back() const;
    Vector3 LookPoint(const VehicleController& vehicle, float dt);
    float SpeedDistance(const VehicleController& vehicle) const;
    void FollowHeading(float heading, float dt);
    static bool BodyBounds(const Rigidbody* body, Box& box); // world axes; false without solids
    // The trailer's solid bounds; false while it is inactive or has none.
    // What it tows, if anything: its body, looked up once a frame.
    const Rigidbody* TowedBody();
    bool TrailerBounds(const Rigidbody* towed, Box& box) const;
    // Distance and height at which the trailer is in view and clear of the sight line.
    void FrameTrailer(const Box& box, Vector3 pivot, Vector3 look, float& wantDistance, float& wantHeight) const;
    Vector3 PullIn(Vector3 pivot, Vector3 wanted, float dt, const Rigidbody* towed);
    Vector3 KeepAboveGround(Vector3 place, const Rigidbody* towed) const;
    void GatherAround(Vector3 pivot, Vector3 wanted);
    void Snap(const VehicleController& vehicle);
    static float Heading(const Transform& t, float fallback);

    VehicleController* following_ = nullptr;
    float yaw_ = 0;
    float yawSpeed_ = 0;
    float distanceNow_ = 0;
    float heightNow_ = 0;
    float reach_ = 0;                       // how far from the pivot the view is clear, eased back out
    Vector3 lead_;                          // the eased look-ahead offset
    const GameObject* towedFrom_ = nullptr; // the trailer and live revision towedBody_ was found at
    std::uint64_t towedAt_ = 0;
    const Rigidbody* towedBody_ = nullptr;
    RayRegion region_; // around the sight line while the camera is placed
};

} // namespace wt
