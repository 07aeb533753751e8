/*
 * Maps play time to clip time under the wrap mode, and checks a clip's numbers, tracks and events
 * at load.
 */
#include "AnimationClip.h"

#include <cmath>

#include "ContentError.h"

namespace wt {

// Relies on Prepare having refused a length of 0, for which fmod gives NaN. For PingPong with
// length 2, play time 3 leaves leg 3, past the turn, so the result is 4 - 3 = 1.
double AnimationClip::LocalTime(double playTime) const {
    const double len = length;
    if (playTime <= 0) return 0;
    switch (wrapMode()) {
    case WrapMode::Loop: return std::fmod(playTime, len);
    case WrapMode::PingPong: {
        const double leg = std::fmod(playTime, 2 * len);
        return leg <= len ? leg : 2 * len - leg;
    }
    case WrapMode::Once:
    case WrapMode::Clamp: break;
    }
    return std::min(playTime, len);
}

void AnimationClip::Prepare() {
    const std::string where = "clip '" + name + "': ";
    if (!std::isfinite(length) || length <= 0) throw ContentError(where + "a clip's length must be more than 0");
    if (!std::isfinite(stride) || stride < 0) throw ContentError(where + "a stride may not be negative");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        try {
            tracks[i].Prepare();
        } catch (const ContentError& e) {
            throw ContentError(where + "track " + std::to_string(i) + " ('" + tracks[i].path + "' " +
                               tracks[i].property + "): " + e.what());
        }
    }
    // Written as a negated range so that NaN fails too; a time exactly at the end is allowed.
    auto inside = [&](float time) {
        if (!(time >= 0 && time <= length))
            throw ContentError(where + "an event at " + std::to_string(time) + " s lies outside the clip");
    };
    for (const TimelineEvent& e : events) inside(e.time);
    for (const ClipCall& c : calls) inside(c.time);
}

} // namespace wt
