#pragma once

#include <string>
#include <vector>

#include "Oscillator.h"

namespace wt {

// A looping piece in a few bars of 4/4: a melody over one chord a bar, a bass
// line and a drum pattern, in a key and at a tempo of its own.
// Patterns are written one character (melody: one token) per step:
//   melody       an eighth note a token: scale step above the tonic an octave up,
//                "-" holds the note before, "." rests
//   bass         an eighth a character: R root, 5 fifth, 8 octave, "-" hold, "." rest
//   chordRhythm  an eighth a character: x strikes the bar's chord, "-" holds, "." rests
//   kick/snare/hat  a sixteenth a character: x hits
struct MusicTheme {
    int tonic = 60; // MIDI note of the tonic in the chord octave
    bool minor = false;
    double bpm = 120;
    std::vector<int> chords; // scale degree (0 = tonic) of each bar's triad
    std::string melody;
    std::string bass;
    std::string chordRhythm;
    std::string kick, snare, hat;
    Wave lead = Wave::Pulse;
    double leadPulseWidth = 0.5;

    int bars() const { return static_cast<int>(chords.size()); }
    double eighthSeconds() const { return 30.0 / bpm; }
    double seconds() const { return bars() * 8 * eighthSeconds(); }
    // Semitones above the tonic of a scale step (steps 7 and up are the next octave).
    int Semitones(int step) const;

    static MusicTheme Menu();
    static MusicTheme Gameplay1();
    static MusicTheme Gameplay2();
    static MusicTheme Gameplay3();
    static MusicTheme Cutscene();
};

} // namespace wt
