#pragma once

#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// The ears of the scene, on the active camera. The master volume (0..1) and pause
// are the game's; they belong to the current engine, so a new engine starts at full
// volume, unpaused.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>&) {}

    static float volume();
    static void SetVolume(float volume);
    // While paused every source holds where it is.
    static bool pause();
    static void SetPause(bool pause);
};

} // namespace wt
