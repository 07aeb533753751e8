/*
 * Plays sources through the engine with a device-less sound system, pulls the mixed output with
 * Mix() and compares its loudness with the clip's own samples. A change to a source or the
 * listener takes effect at the next Step(), so tests step between the change and the mix. Mix()
 * also moves playback on, so two calls in a row give successive stretches of sound, and the order
 * of mixes and steps matters to the numbers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "AudioWorld.h"
#include "audio/EffectSynth.h"
#include "engine/AudioListener.h"
#include "engine/GameObject.h"

namespace wt {
namespace {

constexpr std::size_t kWindow = 4800; // 0.1 s of output

class SoundSystemTest : public AudioWorld {
protected:
    // RMS of the clip's own samples over the frames a mix window covers.
    double ClipRms(const char* name, std::size_t from, std::size_t frames) {
        // Held in a local so the reference to its samples stays valid. The range is not checked:
        // from + frames must lie within the clip.
        const auto clip = sound().clips().Get(name);
        const auto& samples = clip->samples;
        double sum = 0;
        for (std::size_t i = from; i < from + frames; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / frames);
    }
    // The mix after a step, past the ramp that smooths whatever just changed.
    double SettledRms() { return Rms(sound().Mix(kWindow), VoiceMixer::kRampFrames); }
};

TEST_F(SoundSystemTest, SilentUntilSomethingPlays) {
    MakeSource("menuMusic", true); // a clip, never played
    Step(3);
    EXPECT_EQ(sound().voiceCount(), 0u);
    EXPECT_EQ(Rms(sound().Mix(kWindow)), 0.0);
}

TEST_F(SoundSystemTest, LoopingSourceIsHeardAtItsVolumeUnderTheMasterVolume) {
    struct Case {
        float volume;
        float master;
    };
    const Case cases[] = {{1, 1}, {0.5f, 1}, {1, 0.25f}, {0.5f, 0.5f}, {0, 1}};
    // Each play is first heard one frame in, when the step after Play() has mixed it.
    const std::size_t firstHeard = FramesFor(engine().options().frameTime);
    const double clipRms = ClipRms("gameplayMusic1", firstHeard, kWindow);
    // Guards the comparisons below, which a silent clip would pass at any volume.
    ASSERT_GT(clipRms, 0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", master " << c.master);
        AudioListener::SetVolume(c.master);
        AudioSource* music = MakeSource("gameplayMusic1", true, c.volume);
        music->Play();
        Step();
        // The tolerance is scaled by the clip's loudness and not by the expected value, so the
        // case of volume 0 still has some room. Volume 0.5 under master 0.5 must give a quarter of
        // the clip.
        EXPECT_NEAR(Rms(sound().Mix(kWindow)), clipRms * c.volume * c.master, clipRms * 1e-3);
        music->Stop();
        // Lets the stopped voice fade out and go, so it does not add to the next case's mix.
        Step(2);
        EXPECT_EQ(sound().voiceCount(), 0u);
    }
    AudioListener::SetVolume(1);
    AudioSource* music = MakeSource("gameplayMusic1", true);
    music->Play();
    // About 18 s for this clip of 7.3 s, well into its third round.
    StepSeconds(2.5 * music->clip.length);
    EXPECT_GT(SettledRms(), 0.05) << "a looping clip plays on past its length";
}

TEST_F(SoundSystemTest, ASourcesMusicIsMadeAheadAndGoesOnceNoSourceHasItAndItsVoiceEnded) {
    AudioSource* music = MakeSource("cutsceneMusic", true);
    // The clip is made off this thread, so the test sleeps and steps until it is there, with at
    // least 5 s to get there. The source is not played in the meantime.
    for (int i = 0; i < 5000 && !sound().clips().IsMade("cutsceneMusic"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    ASSERT_TRUE(sound().clips().IsMade("cutsceneMusic")) << "made while the source waits to play";
    EXPECT_EQ(sound().voiceCount(), 0u);
    music->Play();
    Step();
    EXPECT_EQ(sound().voiceCount(), 1u);
    // Removes the only source holding the clip. One step later the fading voice still needs it;
    // after two more the voice has ended and the music is let go.
    Destroy(&music->gameObject());
    Step();
    EXPECT_TRUE(sound().clips().IsMade("cutsceneMusic")) << "its voice is still fading out";
    Step(2);
    EXPECT_EQ(sound().voiceCount(), 0u);
    EXPECT_FALSE(sound().clips().IsMade("cutsceneMusic"));
}

TEST_F(SoundSystemTest, OneShotsOverlapAndEndAfterTheirLength) {
    const AudioClip coin = Clip("coin");
    AudioSource* shorts = MakeSource();
    // Two frames: a shot must keep its voice from one frame to the next.
    shorts->PlayOneShot(coin, 0.4f);
    Step(2);
    const double single = Rms(sound().Mix(kWindow));
    const std::size_t oneFrameIn = FramesFor(engine().options().frameTime);
    ASSERT_NEAR(single, 0.4 * ClipRms("coin", oneFrameIn, kWindow), single * 1e-3);
    StepSeconds(coin.length);
    EXPECT_FALSE(shorts->isPlaying());
    EXPECT_EQ(sound().voiceCount(), 0u);
    EXPECT_EQ(Rms(sound().Mix(kWindow)), 0.0);

    shorts->PlayOneShot(coin, 0.4f);
    shorts->PlayOneShot(coin, 0.4f);
    Step(2);
    EXPECT_EQ(sound().voiceCount(), 2u);
    // Two equal shots started together are in phase, so their amplitudes add and the loudness
    // doubles, rather than growing by the square root of two.
    EXPECT_NEAR(Rms(sound().Mix(kWindow)), 2 * single, single * 1e-3);
}

TEST_F(SoundSystemTest, PitchSpeedsAOneShotThrough) {
    AudioSource* shorts = MakeSource();
    shorts->pitch = 2;
    shorts->PlayOneShot(Clip("coin"));
    Step();
    // At pitch 2 the coin lasts half as long. The first mix stops one ramp short of that, and the
    // second skips one ramp before measuring, so together they reach the end and what is left must
    // be silent.
    const std::size_t halfLength = FramesFor(EffectSynth::kCoinSeconds / 2);
    EXPECT_GT(Rms(sound().Mix(halfLength - VoiceMixer::kRampFrames)), 0.01);
    EXPECT_EQ(Rms(sound().Mix(kWindow), VoiceMixer::kRampFrames), 0.0);
    EXPECT_EQ(sound().voiceCount(), 0u);
}

TEST_F(SoundSystemTest, PausingMutingAndStoppingSilenceASourceUntilUndone) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence, undo;
    };
    const Case cases[] = {
        {"Pause", [](AudioSource& s) { s.Pause(); }, [](AudioSource& s) { s.UnPause(); }},
        {"mute", [](AudioSource& s) { s.mute = true; }, [](AudioSource& s) { s.mute = false; }},
        {"listener pause", [](AudioSource&) { AudioListener::SetPause(true); },
         [](AudioSource&) { AudioListener::SetPause(false); }},
        {"master volume 0", [](AudioSource&) { AudioListener::SetVolume(0); },
         [](AudioSource&) { AudioListener::SetVolume(1); }},
        {"Stop", [](AudioSource& s) { s.Stop(); }, [](AudioSource& s) { s.Play(); }},
        {"disable", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
    };
    // The listener's pause and volume are shared by all sources, so a case that did not undo them
    // would silence the ones after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* music = MakeSource("menuMusic", true);
        music->Play();
        Step();
        ASSERT_GT(SettledRms(), 0.01);
        c.silence(*music);
        Step();
        EXPECT_EQ(SettledRms(), 0.0);
        // Ten more frames show that the silence lasts and is not just a gap.
        Step(10);
        EXPECT_EQ(SettledRms(), 0.0);
        c.undo(*music);
        Step();
        EXPECT_GT(SettledRms(), 0.01);
        // Without this the looping music would go on and be heard in the next case's silence.
        Destroy(&music->gameObject());
        Step(2);
    }
}

TEST_F(SoundSystemTest, PlayingAgainStartsTheClipOver) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> again;
    };
    const Case cases[] = {
        {"Stop then Play", [](AudioSource& s) { s.Stop(), s.Play(); }},
        {"Play while playing", [](AudioSource& s) { s.Play(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* music = MakeSource("menuMusic", true);
        music->Play();
        Step();
        const std::vector<float> first = sound().Mix(kWindow);
        // Moves 1.5 s into a clip of over 10 s, so that carrying on instead of starting over would
        // give different samples.
        StepSeconds(1.5);
        c.again(*music);
        Step();
        // The first play fades out under the ramp; after it only the new start sounds.
        const std::vector<float> again = sound().Mix(kWindow);
        double apart = 0;
        // The buffer holds two samples to a frame, so skipping the ramp's frames means starting at
        // twice their number.
        for (std::size_t i = 2 * VoiceMixer::kRampFrames; i < again.size(); ++i)
            apart = std::max(apart, double(std::abs(again[i] - first[i])));
        EXPECT_LT(apart, 1e-4);
        Destroy(&music->gameObject());
        Step(2);
    }
}

TEST_F(SoundSystemTest, UnknownClipPlaysNothingAndIsReportedOnce) {
    AudioSource* source = MakeSource();
    source->clip = AudioClip{"tuba", 1.0f};
    // Looping keeps isPlaying() true below whatever the clip's length.
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip{"tuba", 0.5f});
    Step(2);
    source->PlayOneShot(AudioClip{"tuba", 0.5f});
    Step(2);
    EXPECT_TRUE(source->isPlaying()) << "the model plays on; only the backend has nothing to sound";
    EXPECT_EQ(Rms(sound().Mix(kWindow)), 0.0);
    // The name is asked for by Play and by three steps' worth of one-shots and repeats, yet only
    // one line may mention it.
    EXPECT_EQ(LogCount("'tuba'"), 1);
}

} // namespace
} // namespace wt
