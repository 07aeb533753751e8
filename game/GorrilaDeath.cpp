/*
 * Plays the death clip on each call and takes the gorilla off its path, while the log line is
 * written once.
 */
#include "GorrilaDeath.h"

#include "engine/Debug.h"

namespace wt {

void GorrilaDeath::Describe(TypeBuilder<GorrilaDeath>& t) {
    t.Field("animation", &GorrilaDeath::animation);
    t.Field("deathAnim", &GorrilaDeath::deathAnim);
    t.Field("pathFollower", &GorrilaDeath::pathFollower);
    t.Method("Gorilla_Death", &GorrilaDeath::Gorilla_Death);
}

void GorrilaDeath::Gorilla_Death() {
    if (!knockedOver_) Debug::Log("Story: a gorilla is knocked over");
    knockedOver_ = true;
    if (animation) animation->Play(deathAnim);
    if (pathFollower) {
        // Without this the body would keep sliding along the path while the clip plays.
        pathFollower->Stop();
        pathFollower->SetEnabled(false);
    }
}

} // namespace wt
