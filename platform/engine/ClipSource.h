#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "ClipLibrary.h"

namespace wt {

class GameObject;

// Where an Animation or Animator finds its clips by name: its own inline clips first,
// then those of the clip file it names, read on first use (or at its content check).
class ClipSource {
public:
    // A shared copy of the clip; null when neither has it. A clip file that fails to
    // read is logged once, as `owner`'s.
    std::shared_ptr<const AnimationClip> Find(const std::vector<AnimationClip>& own, const std::string& library,
                                              const std::string& name, const std::string& owner);
    // Throws ContentError, naming the clip, its file (when it comes from one) and the
    // track, when a track's path finds no object under root or no part to animate
    // there, or a call names an object, component or operation that is not there.
    void Check(const std::vector<AnimationClip>& own, const std::string& library, GameObject& root);

private:
    std::shared_ptr<const ClipLibrary::Clips> library_;
    bool read_ = false;
};

} // namespace wt
