/*
 * Checks the clip library alone, without an engine: how long and loud its clips are, which names
 * find them, whether the music keeps to its keys, and how long a made clip lives. Each test builds
 * its own library, so clips made or held in one cannot affect another. The music is judged from
 * its samples through Chroma, and lifetimes are watched through weak pointers, which do not keep a
 * clip alive themselves.
 */
#include "audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string_view>
#include <thread>
#include <vector>

namespace wt {
namespace {

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

TEST(ClipLibrary, EveryClipSoundsForItsLength) {
    struct Case {
        const char* name;
        double seconds;
    };
    // Music: four bars of 4/4 at the theme's tempo.
    const Case cases[] = {
        {"engineStart", 1.8},
        {"horn", 0.7},
        {"checkpoint", 1.0},
        {"coin", 0.4},
        {"buttonClick", 0.06},
        {"cameraClick", 0.3},
        {"helicopter", 2.0},
        {"menuMusic", 16 * 60.0 / 92},
        {"gameplayMusic1", 16 * 60.0 / 132},
        {"gameplayMusic2", 16 * 60.0 / 116},
        {"gameplayMusic3", 16 * 60.0 / 150},
        {"cutsceneMusic", 16 * 60.0 / 76},
    };
    ClipLibrary library;
    // A clip added to the library without a row in the table fails here. The music rows are 16
    // beats times 60 over the tempo: at 150 beats a minute, 6.4 s.
    ASSERT_EQ(library.Names().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(library.Length(c.name), c.seconds, 1e-9);
        auto clip = library.Get(c.name);
        ASSERT_TRUE(clip);
        // Looser than the check of Length above, because the made clip consists of whole samples
        // and may miss the exact length by up to one.
        EXPECT_NEAR(clip->seconds(), c.seconds, 1.0 / PcmClip::kRate);
        EXPECT_GT(Rms(clip->samples), 0.02);
        // Finds the sample of largest magnitude but keeps its sign, so -0.9 wins over 0.5; hence
        // the abs in the check below.
        const float peak = *std::max_element(clip->samples.begin(), clip->samples.end(),
                                             [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LE(std::abs(peak), 1.0f);
    }
}

TEST(ClipLibrary, NamesMatchIgnoringCaseAndSeparators) {
    struct Case {
        const char* asked;
        const char* found; // null: no such sound
    };
    // Besides case and separators, an extra word after the name is accepted, as in "coin_collect"
    // and "hornClip".
    const Case cases[] = {
        {"Coin", "coin"},     {"coin_collect", "coin"},      {"ENGINE START", "engineStart"},
        {"hornClip", "horn"}, {"check-point", "checkpoint"}, {"tuba", nullptr},
    };
    ClipLibrary library;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        auto clip = library.Get(c.asked);
        if (!c.found) {
            EXPECT_FALSE(clip);
            EXPECT_EQ(library.Length(c.asked), 0.0);
            EXPECT_TRUE(library.Clip(c.asked).empty());
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, c.found);
        EXPECT_EQ(library.Clip(c.asked), (AudioClip{c.found, static_cast<float>(library.Length(c.found))}));
        // Compares pointers, not samples: both names must give the same object while the first one
        // is still held.
        EXPECT_EQ(clip, library.Get(c.found)) << "synthesised once, shared by every name";
    }
}

// Energy per pitch class (0 = C), summed over windowed blocks so that notes
// struck at different times add up whatever their phase.
std::array<double, 12> Chroma(const std::vector<float>& samples) {
    constexpr std::size_t kBlock = 16384; // fine enough to part semitones from A3 up
    std::vector<double> window(kBlock);
    // A Hann window fades each block in and out, which keeps a note's energy from leaking into the
    // semitones next to it.
    for (std::size_t i = 0; i < kBlock; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kBlock);
    std::array<double, 12> chroma{};
    // MIDI notes 57 to 80, A3 to G#5: two full octaves, so each pitch class is measured exactly
    // twice and none is favoured.
    for (int note = 57; note < 81; ++note) {
        const double w = 2 * std::numbers::pi * 440.0 * std::exp2((note - 69) / 12.0) / PcmClip::kRate;
        const double c = 2 * std::cos(w);
        // Runs the Goertzel recurrence for one frequency over each whole block; a shorter rest at
        // the end is dropped.
        for (std::size_t start = 0; start + kBlock <= samples.size(); start += kBlock) {
            double s1 = 0, s2 = 0;
            for (std::size_t i = 0; i < kBlock; ++i) {
                const double s0 = samples[start + i] * window[i] + c * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            // The squared magnitude at that frequency, which does not depend on the note's phase
            // within the block.
            chroma[note % 12] += s1 * s1 + s2 * s2 - c * s1 * s2;
        }
    }
    double total = 0;
    for (double e : chroma) total += e;
    // Turns energies into shares that add up to 1. The samples must fill at least one block and
    // not be silent, or this divides by zero.
    for (double& e : chroma) e /= total;
    return chroma;
}

TEST(ClipLibrary, MusicThemesAreInTheirKeysLoopCleanlyAndDiffer) {
    struct Theme {
        const char* name;
        int tonic; // pitch class
        bool minor;
    };
    const Theme themes[] = {{"menuMusic", 0, false},
                            {"gameplayMusic1", 7, false},
                            {"gameplayMusic2", 2, true},
                            {"gameplayMusic3", 9, false},
                            {"cutsceneMusic", 4, true}};
    ClipLibrary library;
    std::vector<std::array<double, 12>> chromas;
    for (const Theme& t : themes) {
        SCOPED_TRACE(t.name);
        const auto clip = library.Get(t.name);
        const std::vector<float>& s = clip->samples;
        const std::array<double, 12> chroma = Chroma(s);

        // Semitones above the tonic. For gameplayMusic2, tonic 2 and minor, the chord is pitch
        // classes 2, 5 and 9.
        const int third = t.minor ? 3 : 4;
        const std::vector<int> scale = t.minor ? std::vector{0, 2, 3, 5, 7, 8, 10} : std::vector{0, 2, 4, 5, 7, 9, 11};
        double inScale = 0;
        for (int step : scale) inScale += chroma[(t.tonic + step) % 12];
        // Seven of twelve classes would hold about 0.58 of evenly spread energy, so 0.9 is well
        // above chance.
        EXPECT_GT(inScale, 0.9) << "the notes keep to the key";
        double triad = 0;
        for (int chordTone : {0, third, 7}) triad += chroma[(t.tonic + chordTone) % 12];
        EXPECT_GT(triad, 0.4) << "the tonic chord carries the piece (a quarter by chance)";
        EXPECT_GT(chroma[t.tonic], 1.0 / 12) << "the tonic carries weight";
        // Tails wrap to the start: across the loop point the wave moves no more than within it.
        float steepest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), steepest);
        // Cosine similarity against the earlier themes only. The theme's own chroma is added after
        // the loop, since compared with itself it would give 1 and fail.
        for (const auto& other : chromas) {
            double dot = 0, a = 0, b = 0;
            for (int pc = 0; pc < 12; ++pc) {
                dot += chroma[pc] * other[pc];
                a += chroma[pc] * chroma[pc];
                b += other[pc] * other[pc];
            }
            EXPECT_LT(dot / std::sqrt(a * b), 0.95) << "two themes sound alike";
        }
        chromas.push_back(chroma);
    }
}

TEST(ClipLibrary, MusicNobodyHoldsGoesAndIsMadeAgainTheSameWhileEffectsStay) {
    ClipLibrary library;
    auto music = library.Get("menuMusic");
    // A copy, because the clip itself has to be released before it is made again.
    const std::vector<float> first = music->samples;
    std::weak_ptr<const PcmClip> made = music;
    // The result is dropped at once, so the coin can only survive through the library itself.
    library.Get("coin");
    music.reset();
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(library.IsMade("menuMusic"));
    EXPECT_TRUE(library.IsMade("coin")) << "effects are kept";
    EXPECT_EQ(library.Get("menuMusic")->samples, first);
}

TEST(ClipLibrary, AHeldClipIsMadeAheadTheSameAsOnTheSpotAndGoesWhenLetGo) {
    ClipLibrary ahead;
    ClipLibrary onTheSpot;
    const std::vector<std::string_view> held = {"gameplay_music_2"};
    ahead.Hold(held);
    EXPECT_FALSE(ahead.IsMade("gameplayMusic3"));
    // Waits at least 5 s before giving up. Hold is repeated each round so that the library can
    // take over what its worker has finished.
    for (int i = 0; i < 5000 && !ahead.IsMade("gameplayMusic2"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ahead.Hold(held);
    }
    ASSERT_TRUE(ahead.IsMade("gameplayMusic2")) << "picked up from the worker without being asked for";
    // Only a weak pointer is kept, so the clip's survival rests on the hold and the empty Hold
    // below must release it.
    std::weak_ptr<const PcmClip> made = ahead.Get("gameplayMusic2");
    EXPECT_FALSE(made.expired()) << "kept while held";
    EXPECT_EQ(ahead.Get("gameplayMusic2")->samples, onTheSpot.Get("gameplayMusic2")->samples);
    ahead.Hold({});
    EXPECT_TRUE(made.expired());

    // Asked for while the worker may still run: waited for, the same samples.
    ahead.Hold({"cutsceneMusic"});
    EXPECT_EQ(ahead.Get("cutsceneMusic")->samples, onTheSpot.Get("cutsceneMusic")->samples);
    // Effects made ahead are what a plain Get makes.
    ahead.PrefetchEffects();
    EXPECT_EQ(ahead.Get("horn")->samples, onTheSpot.Get("horn")->samples);
}

} // namespace
} // namespace wt
