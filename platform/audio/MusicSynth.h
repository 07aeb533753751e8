#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Envelope.h"
#include "MusicTheme.h"

namespace wt {

// Plays a MusicTheme into one seamless loop: tails that run past the end wrap
// round to the start, so the loop point never clicks. A note or drum that
// recurs is synthesised once and mixed in again wherever it is struck.
class MusicSynth {
public:
    explicit MusicSynth(const MusicTheme& theme);

    std::vector<float> Render();

private:
    enum class Part { Lead, Pad, Bass };
    struct Instrument {
        Part part;
        Wave wave;
        double pulseWidth;
        Envelope envelope;
        double cutoffHz;
        float gain;
    };
    using NoteKey = std::tuple<Part, std::vector<int>, std::size_t>;
    // A part's distinct sounds are made side by side on this many threads.
    static constexpr std::size_t kSynthThreads = 4;
    struct Sound {
        Instrument instrument;
        const NoteKey* key; // its notes, in notes_
        float held;
        std::vector<float> samples;
    };
    struct Strike {
        std::size_t sound;
        std::size_t startFrame;
    };

    void AddMelody();
    void AddChords();
    void AddBass();
    void AddDrums();
    // The notes sound together through one envelope and one filter, as one voice of a chord.
    void AddNotes(const Instrument& instrument, std::vector<int> midiNotes, std::size_t startFrame, int eighths);
    // Makes the part's sounds and mixes every strike of them in.
    void MixPart();
    void AddAt(const std::vector<float>& sound, std::size_t startFrame);
    std::size_t EighthFrame(int eighth) const;
    float HeldSeconds(int eighths) const;

    static std::vector<float> Synthesise(const Instrument& instrument, const std::vector<int>& midiNotes,
                                         float heldSeconds);
    static std::vector<float> Kick();
    static std::vector<float> Snare();
    static std::vector<float> Hat();

    const MusicTheme& theme_;
    std::vector<float> out_;
    std::map<NoteKey, std::size_t> notes_; // to their place in sounds_
    std::vector<Sound> sounds_;
    std::vector<Strike> strikes_;
};

} // namespace wt
