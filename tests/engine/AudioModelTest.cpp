/*
 * Tests AudioSource playback in a stepped test world: main clips, one-shots, pausing, volume and
 * the link to enabling. Sources advance with unscaled time at sixty frames a second, so expected
 * positions are frame counts divided by 60. AudioListener holds the master volume and pause that
 * act on the sources together, and AudioMixer lists the sources that are switched on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/AudioListener.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace wt {
namespace {

const AudioClip kHorn{"horn", 1};
const AudioClip kCoin{"coin", 0.25f};

class AudioModelTest : public TestWorld {
protected:
    // A source that does not start on its own.
    AudioSource* MakeSource(std::string name, AudioClip clip = kHorn) {
        auto detached = MakeDetached(std::move(name));
        // playOnAwake is cleared before Attach, since attaching enables the source and would start
        // its clip.
        auto* source = detached->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->playOnAwake = false;
        Attach(detached);
        return source;
    }
};

TEST_F(AudioModelTest, ClipPlaysForItsLengthInUnscaledTimeUnlessItLoops) {
    AudioSource* horn = MakeSource("Horn");
    AudioSource* engineLoop = MakeSource("Engine", {"engine", 0.5f});
    engineLoop->loop = true;
    horn->Play();
    engineLoop->Play();

    Step(59);
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_NEAR(horn->time(), 59.0 / 60, 1e-9);
    EXPECT_NEAR(engineLoop->time(), 59.0 / 60 - 0.5, 1e-9); // in its second turn
    Time::SetTimeScale(0);                                  // sound goes on in a paused game: menus click, music plays
    // The horn's sixtieth frame completes its one second even at time scale 0, and the position
    // returns to 0.
    Step();
    EXPECT_FALSE(horn->isPlaying());
    EXPECT_DOUBLE_EQ(horn->time(), 0);

    EXPECT_TRUE(engineLoop->isPlaying());
    engineLoop->Stop();
    EXPECT_FALSE(engineLoop->isPlaying());
}

TEST_F(AudioModelTest, PauseAndTheMasterPauseHoldThePosition) {
    AudioSource* music = MakeSource("Music");
    AudioSource* horn = MakeSource("Horn");
    music->Play();
    horn->Play();
    Step(15);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    // Just the horn moves on: 15 + 30 frames put it at 0.75, while the music keeps its 0.25.
    Step(30);
    EXPECT_NEAR(music->time(), 0.25, 1e-9);
    music->UnPause();
    EXPECT_NEAR(music->time(), 0.25, 1e-9);

    AudioListener::SetPause(true);
    Step(120);
    EXPECT_NEAR(horn->time(), 0.75, 1e-9); // held through the master pause, even past its length
    AudioListener::SetPause(false);
    // Nine frames add 0.15 to both: 0.75 becomes 0.9 and 0.25 becomes 0.4. Six more bring the horn
    // to its length of 1.
    Step(9);
    EXPECT_NEAR(horn->time(), 0.9, 1e-9);
    EXPECT_NEAR(music->time(), 0.4, 1e-9); // its own pause and the master pause both count
    Step(6);
    EXPECT_FALSE(horn->isPlaying());
}

TEST_F(AudioModelTest, OneShotsAreListedForTheBackendUntilTheyEnd) {
    AudioSource* pickup = MakeSource("Pickup", {});
    pickup->PlayOneShot(kCoin, 0.5f);
    Step(5);
    pickup->PlayOneShot(kCoin, 2); // a scale above 1 is clamped
    ASSERT_EQ(pickup->activeOneShots().size(), 2u);
    EXPECT_EQ(pickup->activeOneShots()[0].clip, kCoin);
    EXPECT_FLOAT_EQ(pickup->activeOneShots()[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(pickup->activeOneShots()[1].volumeScale, 1);
    EXPECT_NEAR(pickup->activeOneShots()[1].startedAt - pickup->activeOneShots()[0].startedAt, 5.0 / 60, 1e-9);
    EXPECT_TRUE(pickup->isPlaying()); // a one-shot counts as playing

    // Now 15 frames after the first coin and 10 after the second, so just the later one is left.
    Step(10); // the first has sounded its 0.25 s
    ASSERT_EQ(pickup->activeOneShots().size(), 1u);
    Step(5);
    EXPECT_TRUE(pickup->activeOneShots().empty());
    EXPECT_FALSE(pickup->isPlaying());

    // Twelve one-shots meet a limit of eight: coin0 to coin3 are dropped and coin4 comes to the
    // front.
    for (int i = 0; i < 12; ++i) pickup->PlayOneShot({"coin" + std::to_string(i), 1});
    const auto& voices = pickup->activeOneShots();
    EXPECT_EQ(voices.size(), 8u);
    EXPECT_EQ(voices.front().clip.name, "coin4"); // the oldest gave way
    pickup->Stop();
    EXPECT_TRUE(pickup->activeOneShots().empty());
}

TEST_F(AudioModelTest, EffectiveVolumeFollowsTheMasterVolume) {
    AudioSource* music = MakeSource("Music");
    music->volume = 0.8f;
    struct Case {
        float master;
        bool mute;
        float expected;
    };
    // A master volume outside 0 to 1 counts as the nearer end: 3 gives 0.8 * 1 and -1 gives 0.
    const Case cases[] = {{1, false, 0.8f}, {0.5f, false, 0.4f}, {0.5f, true, 0}, {3, false, 0.8f}, {-1, false, 0}};
    for (const Case& c : cases) {
        AudioListener::SetVolume(c.master);
        music->mute = c.mute;
        EXPECT_FLOAT_EQ(music->effectiveVolume(), c.expected) << "master " << c.master << " mute " << c.mute;
    }
    music->volume = 1.7f;
    EXPECT_FLOAT_EQ(music->volume, 1);

    // Both settings are moved off their defaults, so the restart has something to undo.
    AudioListener::SetVolume(0.3f);
    AudioListener::SetPause(true);
    RestartEngine(); // the master settings belong to one run of the game
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AudioModelTest, EnablingPlaysOnAwakeAndDisablingStops) {
    WriteAsset("Jeep", R"({"objects": [{"name": "Jeep", "components": [
        {"type": "AudioSource", "clip": {"name": "engine", "length": 2}, "loop": true, "volume": 0.5},
        {"type": "AudioListener"}]}]})");
    ContentLoader loader(assetsDir());
    auto roots = loader.Build(loader.ReadFile("Jeep")["objects"], "Jeep");
    engine().scenes().active().AddRoot(roots[0]);
    auto* source = roots[0]->GetComponent<AudioSource>();
    // The asset does not mention playOnAwake, so a source that plays right after AddRoot shows it
    // is on by default.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Current().sources(), (std::vector<AudioSource*>{source}));

    Step(30);
    // Switching off stops the source and drops it from the mixer, and its half second of play is
    // forgotten, where an Animation would resume.
    roots[0]->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioMixer::Current().sources().empty());
    source->Play();
    EXPECT_TRUE(LogContains("can't play while it is disabled", LogType::Warning));
    EXPECT_FALSE(source->isPlaying());

    roots[0]->SetActive(true);
    EXPECT_NEAR(source->time(), 0, 1e-9); // from the start again
    source->clip = {};
    source->Play();
    EXPECT_TRUE(LogContains("has no clip to play", LogType::Warning));
}

} // namespace
} // namespace wt
