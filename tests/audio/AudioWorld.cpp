/*
 * Adds the device-less sound system to the test engine, then supplies live sources playing library
 * clips, and measures of the log and of loudness.
 */
#include "AudioWorld.h"

#include <cmath>

#include "engine/GameObject.h"

namespace wt {

AudioWorld::AudioWorld() { engine().AddSystem(sound_); }

AudioClip AudioWorld::Clip(std::string_view name) { return sound_->clips().Clip(name); }

AudioSource* AudioWorld::MakeSource(std::string_view clip, bool loop, float volume) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    if (!clip.empty()) source->clip = Clip(clip);
    source->loop = loop;
    source->volume = volume;
    return source;
}

int AudioWorld::LogCount(std::string_view text) const {
    int count = 0;
    for (const LogLine& line : logLines()) count += line.text.find(text) != std::string::npos;
    return count;
}

// Frame n starts at sample 2n, so stepping by two stays on the left channel. A start past the end
// gives 0.
double AudioWorld::Rms(const std::vector<float>& stereo, std::size_t fromFrame) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = fromFrame * 2; i < stereo.size(); i += 2, ++n) sum += double(stereo[i]) * stereo[i];
    return n ? std::sqrt(sum / n) : 0.0;
}

} // namespace wt
