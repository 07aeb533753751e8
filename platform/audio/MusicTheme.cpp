#include "MusicTheme.h"

namespace wt {

int MusicTheme::Semitones(int step) const {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
    const int degree = step - octave * 7;
    return octave * 12 + (minor ? kMinor : kMajor)[degree];
}

// C major, unhurried: I vi IV V under a singing triangle lead.
MusicTheme MusicTheme::Menu() {
    return {.tonic = 60,
            .bpm = 92,
            .chords = {0, 5, 3, 4},
            .melody = "2 - 4 - 7 - 4 -  5 - 4 2 0 - 2 -  3 - 5 - 7 - 5 3  4 - 1 - 6 - - -",
            .bass = "R---5---",
            .chordRhythm = "x---x---",
            .kick = "x.......x.......",
            .snare = "........x.......",
            .hat = "..x...x...x...x.",
            .lead = Wave::Triangle};
}

// G major, driving: I V vi IV with eighth-note bass and a rock beat.
MusicTheme MusicTheme::Gameplay1() {
    return {.tonic = 55,
            .bpm = 132,
            .chords = {0, 4, 5, 3},
            .melody = "0 2 4 2 4 - 7 -  8 - 6 - 4 - 6 -  7 - 9 7 5 - 4 -  3 5 7 - 5 3 2 -",
            .bass = "RRRRRR5R",
            .chordRhythm = "x-.x-.x-",
            .kick = "x.......x.x.....",
            .snare = "....x.......x...",
            .hat = "x.x.x.x.x.x.x.x.",
            .lead = Wave::Pulse,
            .leadPulseWidth = 0.25};
}

// D minor, brooding: i VI III VII with a syncopated push.
MusicTheme MusicTheme::Gameplay2() {
    return {.tonic = 50,
            .minor = true,
            .bpm = 116,
            .chords = {0, 5, 2, 6},
            .melody = "0 - 2 - 4 - 2 0  5 - 4 - 2 - 0 -  2 - 4 - 6 - 4 2  1 - 6 - 4 - 1 -",
            .bass = "R.R.5.8.",
            .chordRhythm = "x--x--x-",
            .kick = "x..x..x...x.....",
            .snare = "....x.......x...",
            .hat = "x.xxx.xxx.xxx.x.",
            .lead = Wave::Saw};
}

// A major, quick and bright: I IV vi V with off-beat chord stabs.
MusicTheme MusicTheme::Gameplay3() {
    return {.tonic = 57,
            .bpm = 150,
            .chords = {0, 3, 5, 4},
            .melody = "0 2 4 7 4 2 4 -  5 - 3 5 7 - 5 -  9 - 7 - 5 7 9 -  8 - 6 4 1 - 4 -",
            .bass = "R.5.R.58",
            .chordRhythm = ".x.x.x.x",
            .kick = "x...x...x...x...",
            .snare = "....x.......x..x",
            .hat = "xxxxxxxxxxxxxxxx",
            .lead = Wave::Pulse};
}

// E minor, wide and slow for the story's scenes: i VI III VII, no drums but a soft pulse.
MusicTheme MusicTheme::Cutscene() {
    return {.tonic = 52,
            .minor = true,
            .bpm = 76,
            .chords = {0, 5, 2, 6},
            .melody = "4 - - - 2 - 0 -  2 - - - 4 - 5 -  7 - - - 6 - 4 -  6 - 5 - 4 - - -",
            .bass = "R-------",
            .chordRhythm = "x-------",
            .kick = "x...............",
            .snare = "................",
            .hat = "........x.......",
            .lead = Wave::Triangle};
}

} // namespace wt
