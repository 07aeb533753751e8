/*
 * Times how long one screen stays on view, restarting whenever a different pointer is passed.
 */
#include "AutopilotLook.h"

#include "engine/Time.h"

namespace wt {

bool AutopilotLook::Settled(const void* screen) {
    if (screen != screen_) {
        screen_ = screen;
        since_ = Time::realtimeSinceStartup();
    }
    return Time::realtimeSinceStartup() - since_ >= kSeconds;
}

} // namespace wt
