/*
 * Start looks up the follower and animation components on the same object; Update then passes the
 * follower's speed to whichever animation parts exist. When the walker is not moving, 0 is
 * written, so an old speed does not linger.
 */
#include "PathStride.h"

#include <cmath>

#include "PathFollower.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace wt {

void PathStride::Describe(TypeBuilder<PathStride>&) {}

void PathStride::Start() {
    follower_ = GetComponent<PathFollower>();
    animation_ = GetComponent<Animation>();
    animator_ = GetComponent<Animator>();
}

void PathStride::Update() {
    const PathFollower* follower = follower_.get();
    const bool walking = follower && follower->isActiveAndEnabled() && follower->isMoving() && Time::timeScale() > 0;
    const float scale = std::fabs(transform().localScale().z);
    // Speed 2 at a z scale of 4 gives 0.5. A scale of 0 gives speed 0 instead of a division by 0.
    const float speed = walking && scale > 0 ? std::fabs(follower->speed) / scale : 0.0f;
    if (Animation* a = animation_.get()) a->groundSpeed = speed;
    if (Animator* a = animator_.get()) {
        a->groundSpeed = speed;
        if (a->HasParameter("speed")) a->SetFloat("speed", speed); // for states that walk when moved
    }
}

} // namespace wt
