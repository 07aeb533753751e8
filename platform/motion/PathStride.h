#pragma once

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

class PathFollower;

// Tells the animation of a walker how fast its path follower moves it, each frame,
// so its walk clips stride with the ground: a stopped follower stops the stride. The
// speed is in the walker's own units, so a scaled-up gorilla takes longer strides. An
// animator with a float "speed" parameter also gets it, for states that walk when moved.
class PathStride : public Component {
public:
    static void Describe(TypeBuilder<PathStride>& t);

    void Start() override;
    void Update() override;

private:
    // Found once: a walker's parts stay on it.
    Ref<PathFollower> follower_;
    Ref<Animation> animation_;
    Ref<Animator> animator_;
};

} // namespace wt
