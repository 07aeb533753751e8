#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "motion/PathFollower.h"

namespace wt {

// A gorilla on the course that the jeep can run into; its trigger stays, so every
// touch plays the clip again.
class GorrilaDeath : public Component {
public:
    Ref<Animation> animation;
    std::string deathAnim;
    Ref<PathFollower> pathFollower;

    static void Describe(TypeBuilder<GorrilaDeath>& t);

    void Gorilla_Death();

private:
    bool knockedOver_ = false; // the story tells of the first touch only
};

} // namespace wt
