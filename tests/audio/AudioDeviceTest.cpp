/*
 * Runs a SoundSystem that asks for a real output device, once with an SDL driver that does not
 * exist and once with SDL's silent one. The driver must be chosen before the SoundSystem is made,
 * so each test opens with an AudioDriverScope. The log lines tell whether a device was missed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "AudioWorld.h"

namespace wt {
namespace {

// Points SDL at an audio driver for one test, then puts the environment back.
class AudioDriverScope {
public:
    explicit AudioDriverScope(const char* driver) {
        // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverScope() {
        if (old_)
            ::setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty when the variable was not set, so the destructor removes it instead of leaving it
    // blank.
    std::optional<std::string> old_;
};

using AudioDeviceTest = AudioWorld;

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOnSilentlyAfterOneWarning) {
    AudioDriverScope driver("no-such-driver");
    auto sound = std::make_shared<SoundSystem>(true);
    engine().AddSystem(sound);
    EXPECT_FALSE(sound->hasDevice());
    AudioSource* engineStart = MakeSource("engineStart");
    engineStart->Play();
    Step();
    EXPECT_TRUE(engineStart->isPlaying());
    StepSeconds(engineStart->clip.length);
    EXPECT_FALSE(engineStart->isPlaying()) << "the clip still ends after its length";
    // Together the two counts prove that the warning is the only sound line logged.
    EXPECT_EQ(LogCount("Sound:"), 1);
    EXPECT_EQ(LogCount("Sound: no audio device, playing silently"), 1);
}

TEST_F(AudioDeviceTest, AnOpenDeviceIsFedFromTheLiveSources) {
    AudioDriverScope driver("dummy"); // SDL's own silent device, present everywhere
    auto sound = std::make_shared<SoundSystem>(true);
    engine().AddSystem(sound);
    ASSERT_TRUE(sound->hasDevice());
    AudioSource* music = MakeSource("gameplayMusic3", true);
    music->Play();
    MakeSource()->PlayOneShot(Clip("horn"));
    Step(10);
    EXPECT_EQ(sound->voiceCount(), 2u);
    music->Stop();
    Step(10);
    EXPECT_EQ(LogCount("Sound:"), 0);
}

} // namespace
} // namespace wt
