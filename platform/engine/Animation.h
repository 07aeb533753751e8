#pragma once

#include <string>
#include <vector>

#include "AnimationClip.h"
#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// Plays an object's clips by name. `clip` is the default clip and, once something
// has played, the clip last played. Playing follows the clip's length in game time;
// disabling stops it, and playAutomatically plays `clip` again on every enable.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;
    bool playAutomatically = true;

    static void Describe(TypeBuilder<Animation>& t);

    // An empty name plays `clip`. False, with a warning, for a clip this animation lacks.
    bool Play(const std::string& name = {});
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const { return isPlaying() && name == clip; }
    // Game seconds into the playing clip; 0 when nothing plays.
    double time() const;
    double startTime() const { return startTime_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    const AnimationClip* Find(const std::string& name) const;
    double Elapsed() const;

    bool playing_ = false;
    AnimationClip current_;
    double startTime_ = 0;
};

} // namespace wt
