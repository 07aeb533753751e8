/*
 * Checks how AudioManager shares two sources, one for music and one for short effects, and how
 * AudioFader changes a source of its own. Manager() loads the scene below and steps once; the
 * tests then call the manager and read the clip, volume, play time and one-shots back from the
 * sources. The manager is a singleton that outlives scene loads, so its place in the gameplay clip
 * order carries over as well.
 */
#include <string>

#include "GameWorld.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "game/AudioFader.h"
#include "game/AudioManager.h"

namespace wt {
namespace {

// Neither source plays on waking, so whatever sounds was started by a call. The lengths matter:
// coin, checkpoint and button click last 0.5 s at most and are over after one second, while the
// engine start lasts 1.5 s.
constexpr const char* kAudio = R"([{"name": "Audio", "components": [
    {"type": "AudioSource", "playOnAwake": false},
    {"type": "AudioManager", "audioSourceShorts": "Audio/Shorts", "musicAudioSource": "Audio",
     "engineStart": {"name": "engineStart", "length": 1.5}, "hornClip": {"name": "horn", "length": 0.8},
     "checkPoint": {"name": "checkpoint", "length": 0.5}, "coinCollect": {"name": "coin", "length": 0.3},
     "buttonClick": {"name": "buttonClick", "length": 0.1}, "menuMusic": {"name": "menuMusic", "length": 60},
     "musicClips": [{"name": "gameplayMusic1", "length": 60}, {"name": "gameplayMusic2", "length": 60},
                    {"name": "gameplayMusic3", "length": 60}]}],
  "children": [{"name": "Shorts", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}])";

class AudioTest : public GameWorld {
protected:
    // Returns the singleton, which is the manager just loaded only if none was alive before.
    // Music() and Shorts() read the same instance, so this has to run first.
    AudioManager& Manager() {
        Load(kAudio);
        Step();
        return *AudioManager::instance;
    }
    AudioSource& Music() { return *AudioManager::instance->musicAudioSource; }
    AudioSource& Shorts() { return *AudioManager::instance->audioSourceShorts; }
};

TEST_F(AudioTest, GameplayClipsPlayInTurnAndWrap) {
    AudioManager& audio = Manager();
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        audio.PlayMusicClip();
        played.push_back(Music().clip.name);
        EXPECT_FLOAT_EQ(Music().volume, 0.1f);
        EXPECT_TRUE(Music().isPlaying());
    }
    EXPECT_EQ(played,
              (std::vector<std::string>{"gameplayMusic1", "gameplayMusic2", "gameplayMusic3", "gameplayMusic1"}));
}

// One gameplay clip is held ahead beside the menu music. Playing clip 1 swaps it for clip 2, and
// after the third play the next in turn is clip 1 again.
TEST_F(AudioTest, TheMenuMusicAndTheNextGameplayClipAreLoadedAhead) {
    AudioManager& audio = Manager();
    using Names = std::vector<std::string>;
    EXPECT_EQ(AudioMixer::Current().loadedAudioData(), (Names{"menuMusic", "gameplayMusic1"}));
    audio.PlayMusicClip();
    EXPECT_EQ(AudioMixer::Current().loadedAudioData(), (Names{"menuMusic", "gameplayMusic2"}));
    audio.PlayMusicClip();
    audio.PlayMusicClip();
    EXPECT_EQ(AudioMixer::Current().loadedAudioData(), (Names{"menuMusic", "gameplayMusic1"})) << "wraps";
}

TEST_F(AudioTest, TheManagerSurvivesSceneLoadsAndASecondOneStaysUnused) {
    WriteAsset("Scenes/Again", R"({"objects": [{"name": "Other"}]})");
    AudioManager& first = Manager();
    first.PlayMusicClip();
    ASSERT_TRUE(engine().scenes().LoadNow("Again"));
    ASSERT_EQ(AudioManager::instance.get(), &first);
    EXPECT_EQ(first.gameObject().scene(), &engine().scenes().dontDestroyOnLoad());

    // This scene brings a second manager, which must not take over instance. Clip 1 was played
    // before the loads, so the next call gives clip 2.
    Load(kAudio); // the scene that held it, loaded again
    Step();
    EXPECT_EQ(AudioManager::instance.get(), &first);
    first.PlayMusicClip(); // the order runs on across scenes
    EXPECT_EQ(Music().clip.name, "gameplayMusic2");
}

TEST_F(AudioTest, MenuMusicRestartsFromItsBeginning) {
    AudioManager& audio = Manager();
    audio.PlayMenuMusic();
    StepSeconds(3);
    EXPECT_GT(Music().time(), 2.9);
    audio.PlayMenuMusic();
    EXPECT_EQ(Music().time(), 0);
    EXPECT_FLOAT_EQ(Music().volume, 0.15f);
    audio.StopMusic();
    EXPECT_FALSE(Music().isPlaying());
}

// The coin blocks the engine start and the horn, but not the checkpoint or the click. After one
// second the three effects have ended, so the engine start plays and in turn blocks the horn.
TEST_F(AudioTest, EngineStartAndHornAreSkippedWhileEffectsPlayOthersAlwaysPlay) {
    AudioManager& audio = Manager();
    audio.Play_CoinCollect();
    audio.Play_EngineStart(); // the coin is still sounding
    audio.Play_HornClip();
    audio.Play_CheckPoint();
    audio.PlayButtonClick();
    std::vector<std::string> sounding;
    for (const auto& s : Shorts().activeOneShots()) sounding.push_back(s.clip.name);
    EXPECT_EQ(sounding, (std::vector<std::string>{"coin", "checkpoint", "buttonClick"}));

    StepSeconds(1);
    audio.Play_EngineStart();
    audio.Play_HornClip(); // now the engine start is sounding
    sounding.clear();
    for (const auto& s : Shorts().activeOneShots()) sounding.push_back(s.clip.name);
    EXPECT_EQ(sounding, (std::vector<std::string>{"engineStart"}));
}

// Halfway from 0.1 to 0.5 the volume is 0.1 + 0.4 * 0.5 = 0.3. At 1.1 s the fade is over and the
// volume must be the end value itself.
TEST_F(AudioTest, MusicFadeRampsToHalfVolumeAndEndsExactlyThere) {
    AudioManager& audio = Manager();
    audio.PlayMusicClip(); // volume 0.1
    audio.FadeInAudio(1);
    StepSeconds(0.5);
    EXPECT_NEAR(Music().volume, 0.1f + 0.4f * 0.5f, 0.02f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

// No frame is stepped between the call and the check, so the call itself has to set the volume.
TEST_F(AudioTest, AFadeOfDurationZeroSetsTheEndVolumeAtOnce) {
    AudioManager& audio = Manager();
    audio.PlayMenuMusic();
    audio.FadeInAudio(0);
    EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

// The source does not play on waking, so the fader starts it. The sound holds 0.8 for five
// seconds: 4.9 s is still inside the hold, 6.0 s is halfway down at 0.4, and 7.1 s is past the end
// at 0. The 30 s clip outlasts these steps.
TEST_F(AudioTest, AFaderHoldsItsSoundThenFadesItOut) {
    GameObject* o = Load(R"([{"name": "Siren", "components": [
        {"type": "AudioSource", "playOnAwake": false, "volume": 0.8, "clip": {"name": "horn", "length": 30}},
        {"type": "AudioFader"}]}])")[0];
    auto* source = o->GetComponent<AudioSource>();
    Step();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(4.9);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    StepSeconds(1.1); // one second into the two-second fade
    EXPECT_NEAR(source->volume, 0.4f, 0.03f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);

    // Fading in ends at full volume, not at the 0.8 the source started with.
    o->GetComponent<AudioFader>()->FadeIn(0);
    StepSeconds(5.1);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

} // namespace
} // namespace wt
