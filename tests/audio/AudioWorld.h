#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundSystem.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {

// A fresh engine with a device-less SoundSystem, stepped by hand, keeping every log line.
class AudioWorld : public ::testing::Test {
protected:
    AudioWorld();
    ~AudioWorld() override;

    Engine& engine() { return *engine_; }
    SoundSystem& sound() { return *sound_; }
    void Step(int frames = 1);
    void StepSeconds(double seconds);

    // The library's clip by name, as content authors it.
    AudioClip Clip(std::string_view name);
    // A live source that is not yet playing.
    AudioSource* MakeSource(std::string_view clip = {}, bool loop = false, float volume = 1);

    // Lines logged since the test began that contain the text.
    int LogCount(std::string_view text) const;

    // Root mean square of the left channel of an interleaved stereo buffer, from a frame on.
    static double Rms(const std::vector<float>& stereo, std::size_t fromFrame = 0);

private:
    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<SoundSystem> sound_;
    std::vector<std::string> log_;
    int listener_ = 0;
};

} // namespace wt
