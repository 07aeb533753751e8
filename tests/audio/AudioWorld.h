#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TestWorld.h"
#include "audio/SoundSystem.h"
#include "engine/AudioSource.h"

namespace wt {

// A test world whose engine has a device-less SoundSystem.
class AudioWorld : public TestWorld {
protected:
    AudioWorld();

    SoundSystem& sound() { return *sound_; }

    // The library's clip by name, as content authors it.
    AudioClip Clip(std::string_view name);
    // A live source that is not yet playing.
    AudioSource* MakeSource(std::string_view clip = {}, bool loop = false, float volume = 1);

    // Lines logged since the test began that contain the text.
    int LogCount(std::string_view text) const;

    // Root mean square of the left channel of an interleaved stereo buffer, from a frame on.
    static double Rms(const std::vector<float>& stereo, std::size_t fromFrame = 0);

private:
    std::shared_ptr<SoundSystem> sound_ = std::make_shared<SoundSystem>(false);
};

} // namespace wt
