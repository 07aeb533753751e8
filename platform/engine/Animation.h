#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "ClipPlayer.h"
#include "ClipSource.h"
#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// Plays an object's clips by name: its own `clips` and those of the clip file named by
// `library`. `clip` is the default clip and, once something has played, the clip last
// played; with playAutomatically it plays whenever the object is switched on with
// nothing left to resume. Switching off pauses the clip where it is; switching on
// again resumes it. Game time, unless the clip is unscaled.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string library;
    std::string clip;
    bool playAutomatically = true;
    float speed = 1;
    float crossFade = 0; // seconds Play blends from the pose the objects are in
    // The speed its walker moves at (a path follower sets it): a walk clip strides with it.
    float groundSpeed = 0;

    static void Describe(TypeBuilder<Animation>& t);

    // An empty name plays `clip`. False, with a warning, for a clip this animation lacks.
    bool Play(const std::string& name = {});
    bool CrossFade(const std::string& name, float seconds);
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(const std::string& name) const { return isPlaying() && name == clip; }
    // Seconds into the playing clip, after wrapping; 0 when nothing plays.
    double time() const { return isPlaying() ? player_.localTime() : 0; }

    // Content check: every clip's tracks and calls find what they name under the object.
    void CheckContent();

    void OnEnable() override;
    // Poses after every Update, so what scripts start or switch on this frame shows in it.
    void LateUpdate() override;

private:
    ClipPlayer player_;
    ClipSource source_;
};

} // namespace wt
