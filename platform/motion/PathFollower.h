#pragma once

#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// Walks its object along an authored polyline at `speed` units per second of game
// time, facing the way it goes. The points are in the object's parent space (world
// space for a root object), so a path moves with the template it belongs to.
//
// StartMoving sets off from where the follower stands on the path, towards the end,
// or back towards the start while `reverse` is set; the direction is taken when the
// walk starts, so changing the flag mid-walk does nothing until the next start. A walk
// that starts at its goal begins again from the other end. Reaching the goal stops
// the follower and runs `onPathEnd` once. A speed of 0 holds it in place; a new speed
// counts from the next frame. With `moveOnEnable` it sets off each time it is enabled.
class PathFollower : public Component {
public:
    std::vector<Vector3> points;
    float speed = 2;
    bool reverse = false;
    bool moveOnEnable = false;
    bool faceAlongPath = true;
    std::vector<Binding> onPathEnd;

    static void Describe(TypeBuilder<PathFollower>& t);

    void StartMoving();
    void Stop(); // stays where it is; StartMoving goes on from there
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    void SetReverse(bool backwards) { reverse = backwards; }

    bool isMoving() const { return moving_; }
    // Distance walked from the first point along the path.
    float progress() const { return progress_; }
    float pathLength() const;

    void OnEnable() override;
    void Update() override;

private:
    void Place();
    Vector3 PointAt(float distance, Vector3* direction) const;
    void Arrive();

    bool moving_ = false;
    bool backwards_ = false; // the direction of the current walk
    float progress_ = 0;
    bool warnedSpeed_ = false;
};

} // namespace wt
