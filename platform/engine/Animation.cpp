#include "Animation.h"

#include <cmath>

#include "Debug.h"
#include "GameObject.h"
#include "Time.h"

namespace wt {
namespace {
// The scheduler's allowance for summed frame times: a 1 s clip at 60 Hz ends on frame 60.
constexpr double kTimeSlack = 1e-7;
} // namespace

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips);
    t.Field("clip", &Animation::clip);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Method("Play", &Animation::Play);
    t.Method("Stop", &Animation::Stop);
}

const AnimationClip* Animation::Find(const std::string& name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    const std::string& wanted = name.empty() ? clip : name;
    const AnimationClip* found = Find(wanted);
    if (!found) {
        Debug::LogWarning("Animation on '" + gameObject().name() + "' has no clip '" + wanted + "'");
        return false;
    }
    current_ = *found;
    clip = current_.name;
    startTime_ = Time::time();
    playing_ = true;
    return true;
}

void Animation::Stop() { playing_ = false; }

double Animation::Elapsed() const { return Time::time() - startTime_; }

bool Animation::isPlaying() const {
    return playing_ && (current_.loop || Elapsed() + kTimeSlack < current_.length);
}

double Animation::time() const {
    if (!isPlaying()) return 0;
    const double t = Elapsed();
    return current_.loop && current_.length > 0 ? std::fmod(t, current_.length) : t;
}

void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

} // namespace wt
