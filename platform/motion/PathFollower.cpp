/*
 * Moves an object along a polyline by keeping one number, the distance from the first point, and
 * turning it into a position each frame. StartMoving fixes the direction and starting distance,
 * Update advances the distance, Place applies it to the transform, and Arrive ends the walk. The
 * path length is measured again on each moving frame, so edits to the points take effect during a
 * walk.
 */
#include "PathFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

namespace wt {

void PathFollower::Describe(TypeBuilder<PathFollower>& t) {
    t.Field("points", &PathFollower::points);
    t.Field("speed", &PathFollower::speed);
    t.Field("reverse", &PathFollower::reverse);
    t.Field("moveOnEnable", &PathFollower::moveOnEnable);
    t.Field("faceAlongPath", &PathFollower::faceAlongPath);
    t.Field("onPathEnd", &PathFollower::onPathEnd);
    t.Method("StartMoving", &PathFollower::StartMoving);
    t.Method("Stop", &PathFollower::Stop);
    t.Method("SetSpeed", &PathFollower::SetSpeed);
    t.Method("SetReverse", &PathFollower::SetReverse);
}

float PathFollower::pathLength() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

void PathFollower::OnEnable() {
    if (moveOnEnable) StartMoving();
}

void PathFollower::StartMoving() {
    if (points.empty()) {
        Debug::LogWarning("PathFollower on '" + gameObject().path() + "': no points to follow; set its points");
        return;
    }
    backwards_ = reverse;
    // The points may have changed since the last walk, so the old progress is brought back within
    // the current length.
    const float length = pathLength();
    progress_ = std::clamp(progress_, 0.0f, length);
    // Already at the goal: walk it again from the other end.
    if (!backwards_ && progress_ >= length) progress_ = 0;
    // On a path of length 10, a backward walk starting at 0 sets off from 10.
    if (backwards_ && progress_ <= 0) progress_ = length;
    moving_ = true;
    Place();
    if (length == 0) Arrive(); // a single point is reached at once
}

void PathFollower::Stop() { moving_ = false; }

void PathFollower::Update() {
    if (!moving_) return;
    float step = speed;
    // Written as a negation so that a NaN speed is caught as well as a negative one. The walk
    // stays active and resumes once the speed is valid.
    if (!(step >= 0)) {
        if (!warnedSpeed_)
            Debug::LogWarning("PathFollower on '" + gameObject().path() + "': speed " + std::to_string(speed) +
                              " is below 0; holding still (set reverse to walk back)");
        warnedSpeed_ = true;
        return;
    }
    if (step == 0) return;
    const float length = pathLength();
    float move = step * Time::deltaTime();
    // Clamping lands progress exactly on 0 or the length, so the last step does not overshoot and
    // the arrival test below holds.
    progress_ = backwards_ ? std::max(progress_ - move, 0.0f) : std::min(progress_ + move, length);
    Place();
    if ((backwards_ && progress_ <= 0) || (!backwards_ && progress_ >= length)) Arrive();
}

void PathFollower::Arrive() {
    // Cleared before the calls run, so that a call which starts a new walk is not undone here.
    moving_ = false;
    InvokeAll(onPathEnd);
}

// Uses up whole segments until the distance falls inside one. For (0,0,0), (3,0,0), (3,0,4) and
// distance 5, the first segment takes 3 and the remaining 2 of 4 gives (3,0,2). Repeated points
// are skipped to avoid dividing by 0. The direction points from first to last, whichever way the
// walk goes; points must not be empty.
Vector3 PathFollower::PointAt(float distance, Vector3* direction) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector3 a = points[i - 1], b = points[i];
        float segment = Vector3::Distance(a, b);
        if (segment <= 0) continue;
        if (distance <= segment || i + 1 == points.size()) {
            *direction = (b - a) / segment;
            return Vector3::Lerp(a, b, std::min(distance / segment, 1.0f));
        }
        distance -= segment;
    }
    *direction = Vector3::zero();
    return points.back();
}

void PathFollower::Place() {
    Vector3 direction;
    Transform& t = transform();
    t.SetLocalPosition(PointAt(progress_, &direction));
    if (!faceAlongPath || direction == Vector3::zero()) return;
    t.SetLocalRotation(Quaternion::LookRotation(backwards_ ? -direction : direction));
}

} // namespace wt
