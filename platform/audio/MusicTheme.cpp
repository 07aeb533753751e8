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
    MusicTheme t;
    t.tonic = 60;
    t.bpm = 92;
    t.chords = {0, 5, 3, 4};
    t.melody = "2 - 4 - 7 - 4 -  5 - 4 2 0 - 2 -  3 - 5 - 7 - 5 3  4 - 1 - 6 - - -";
    t.bass = "R---5---";
    t.chordRhythm = "x---x---";
    t.kick = "x.......x.......";
    t.snare = "........x.......";
    t.hat = "..x...x...x...x.";
    t.lead = Wave::Triangle;
    return t;
}

// G major, driving: I V vi IV with eighth-note bass and a rock beat.
MusicTheme MusicTheme::Gameplay1() {
    MusicTheme t;
    t.tonic = 55;
    t.bpm = 132;
    t.chords = {0, 4, 5, 3};
    t.melody = "0 2 4 2 4 - 7 -  8 - 6 - 4 - 6 -  7 - 9 7 5 - 4 -  3 5 7 - 5 3 2 -";
    t.bass = "RRRRRR5R";
    t.chordRhythm = "x-.x-.x-";
    t.kick = "x.......x.x.....";
    t.snare = "....x.......x...";
    t.hat = "x.x.x.x.x.x.x.x.";
    t.lead = Wave::Pulse;
    t.leadPulseWidth = 0.25;
    return t;
}

// D minor, brooding: i VI III VII with a syncopated push.
MusicTheme MusicTheme::Gameplay2() {
    MusicTheme t;
    t.tonic = 50;
    t.minor = true;
    t.bpm = 116;
    t.chords = {0, 5, 2, 6};
    t.melody = "0 - 2 - 4 - 2 0  5 - 4 - 2 - 0 -  2 - 4 - 6 - 4 2  1 - 6 - 4 - 1 -";
    t.bass = "R.R.5.8.";
    t.chordRhythm = "x--x--x-";
    t.kick = "x..x..x...x.....";
    t.snare = "....x.......x...";
    t.hat = "x.xxx.xxx.xxx.x.";
    t.lead = Wave::Saw;
    return t;
}

// A major, quick and bright: I IV vi V with off-beat chord stabs.
MusicTheme MusicTheme::Gameplay3() {
    MusicTheme t;
    t.tonic = 57;
    t.bpm = 150;
    t.chords = {0, 3, 5, 4};
    t.melody = "0 2 4 7 4 2 4 -  5 - 3 5 7 - 5 -  9 - 7 - 5 7 9 -  8 - 6 4 1 - 4 -";
    t.bass = "R.5.R.58";
    t.chordRhythm = ".x.x.x.x";
    t.kick = "x...x...x...x...";
    t.snare = "....x.......x..x";
    t.hat = "xxxxxxxxxxxxxxxx";
    t.lead = Wave::Pulse;
    return t;
}

} // namespace wt
