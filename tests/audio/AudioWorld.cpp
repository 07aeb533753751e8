#include "AudioWorld.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/GameObject.h"

namespace wt {

AudioWorld::AudioWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wildtrail-audio-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    root_ = pattern;
    Debug::Reset();
    Debug::SetStderr(false);
    listener_ = Debug::AddListener([this](const std::string& line, LogType) { log_.push_back(line); });
    Engine::Options options;
    options.dataDir = root_ / "data";
    options.assetsDir = root_ / "assets";
    std::filesystem::create_directories(options.dataDir);
    std::filesystem::create_directories(options.assetsDir);
    engine_ = std::make_unique<Engine>(options);
    sound_ = std::make_shared<SoundSystem>(false);
    engine_->AddSystem(sound_);
}

AudioWorld::~AudioWorld() {
    engine_.reset();
    Debug::RemoveListener(listener_);
    Debug::SetStderr(true);
    if (HasFailure())
        for (const std::string& line : log_) std::cerr << "  [log] " << line << '\n';
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AudioWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
}

void AudioWorld::StepSeconds(double seconds) {
    Step(static_cast<int>(std::ceil(seconds / engine_->options().frameTime - 1e-6)));
}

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
    for (const std::string& line : log_) count += line.find(text) != std::string::npos;
    return count;
}

double AudioWorld::Rms(const std::vector<float>& stereo, std::size_t fromFrame) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = fromFrame * 2; i < stereo.size(); i += 2, ++n) sum += double(stereo[i]) * stereo[i];
    return n ? std::sqrt(sum / n) : 0.0;
}

} // namespace wt
