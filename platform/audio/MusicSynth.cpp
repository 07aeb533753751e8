/*
 * Renders a music theme into one buffer meant to loop, with tails that run past the end wrapped to
 * the beginning. For each pitched part, AddNotes records strikes and the distinct sounds they
 * need; MixPart then synthesises those sounds on several threads, adds every strike into the
 * output and clears the lists for the next part. Drums are short fixed sounds added directly. The
 * peak is normalised last, once all parts are in. Render moves the buffer out, so an object serves
 * for one rendering.
 */
#include "MusicSynth.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <system_error>
#include <thread>

#include "Noise.h"
#include "OnePole.h"
#include "PcmClip.h"
#include "Resonator.h"

namespace wt {
namespace {

constexpr float kMusicPeak = 0.85f;
constexpr float kNoteGap = 0.03f; // seconds of air before the next note

// Splits at spaces; runs of them yield no empty tokens, so each token stands for exactly one
// eighth and its index gives its time.
std::vector<std::string> Tokens(const std::string& melody) {
    std::vector<std::string> out;
    std::string current;
    for (char c : melody) {
        if (c != ' ') {
            current += c;
        } else if (!current.empty()) {
            out.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

// Eighths a note struck at `at` lasts, counting the holds after it.
template <class Pattern, class Hold>
int NoteLength(const Pattern& pattern, std::size_t at, Hold hold) {
    // In "x--.x" the note at 0 lasts 3 eighths. Counting stops at the end of the pattern, so a
    // hold does not carry on into its next repetition.
    int length = 1;
    for (std::size_t i = at + 1; i < pattern.size() && pattern[i] == hold; ++i) ++length;
    return length;
}

// The state lives in locals so that the compiler keeps it in registers rather
// than reloading it after every store to the output.
template <Wave W, std::size_t N>
void Tones(std::array<Oscillator, N> tones, OnePole soften, const Envelope& envelope, float held, float gain,
           std::vector<float>& out) {
    // Zero frames left makes the first pass through the loop fetch the opening segment.
    Envelope::Segment level{0, 0, 0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // SegmentFrom returns at least one frame, so the unsigned countdown below cannot wrap.
        // Fetching a fresh level at each corner also drops the rounding error gathered by adding
        // slopes.
        if (level.frames == 0) level = envelope.SegmentFrom(i, held);
        float sum = 0;
        for (Oscillator& tone : tones) sum += tone.Next<W>();
        out[i] = soften.LowPass(sum) * level.level * gain;
        level.level += level.slope;
        --level.frames;
    }
}

template <std::size_t N>
void Tones(Wave wave, const std::array<Oscillator, N>& tones, OnePole soften, const Envelope& envelope, float held,
           float gain, std::vector<float>& out) {
    // Picks the wave once per note and makes it a template argument, so the sample loop need not
    // choose it again for every sample.
    switch (wave) {
    case Wave::Sine: Tones<Wave::Sine>(tones, soften, envelope, held, gain, out); break;
    case Wave::Triangle: Tones<Wave::Triangle>(tones, soften, envelope, held, gain, out); break;
    case Wave::Saw: Tones<Wave::Saw>(tones, soften, envelope, held, gain, out); break;
    case Wave::Pulse: Tones<Wave::Pulse>(tones, soften, envelope, held, gain, out); break;
    }
}

} // namespace

MusicSynth::MusicSynth(const MusicTheme& theme) : theme_(theme), out_(FramesFor(theme.seconds())) {}

std::vector<float> MusicSynth::Render() {
    // A theme of no length ends here; AddAt would otherwise take a remainder by zero.
    if (out_.empty()) return {};
    // A note recurs only within its part: each part's notes go once the part is laid down.
    AddChords();
    MixPart();
    AddBass();
    MixPart();
    AddMelody();
    MixPart();
    AddDrums();
    NormalizePeak(out_, kMusicPeak);
    return std::move(out_);
}

// Converts the whole count of eighths from the start of the piece, so rounding to frames does not
// build up from note to note.
std::size_t MusicSynth::EighthFrame(int eighth) const { return FramesFor(eighth * theme_.eighthSeconds()); }

// With eighths of 0.2 s, a note of 2 eighths is held for 0.4 - 0.03 = 0.37 s. An eighth has to
// last longer than the gap for this to stay positive.
float MusicSynth::HeldSeconds(int eighths) const {
    return static_cast<float>(eighths * theme_.eighthSeconds()) - kNoteGap;
}

// Adds the sound in runs that stop at the buffer's end and resume at frame 0. In a buffer of 100
// frames, a sound of 30 starting at 90 fills 90 to 99 and then 0 to 19. A sound longer than the
// whole buffer simply goes round again.
void MusicSynth::AddAt(const std::vector<float>& sound, std::size_t startFrame) {
    std::size_t at = startFrame % out_.size();
    for (std::size_t done = 0; done < sound.size(); at = 0) {
        const std::size_t run = std::min(sound.size() - done, out_.size() - at);
        for (std::size_t i = 0; i < run; ++i) out_[at + i] += sound[done + i];
        done += run;
    }
}

std::vector<float> MusicSynth::Synthesise(const Instrument& instrument, const std::vector<int>& midiNotes,
                                          float heldSeconds) {
    const OnePole soften(instrument.cutoffHz);
    // The buffer covers the release too, so a note can sound beyond its held time and overlap the
    // next one.
    std::vector<float> out(FramesFor(instrument.envelope.Span(heldSeconds)));
    const auto tone = [&](std::size_t i) {
        return Oscillator(instrument.wave, NoteHz(midiNotes[i]), instrument.pulseWidth);
    };
    assert(midiNotes.size() == 1 || midiNotes.size() == 3); // a melody or bass note, or a triad
    if (midiNotes.size() == 3)
        Tones(instrument.wave, std::array{tone(0), tone(1), tone(2)}, soften, instrument.envelope, heldSeconds,
              instrument.gain, out);
    else
        Tones(instrument.wave, std::array{tone(0)}, soften, instrument.envelope, heldSeconds, instrument.gain, out);
    return out;
}

void MusicSynth::AddNotes(const Instrument& instrument, std::vector<int> midiNotes, std::size_t startFrame,
                          int eighths) {
    // The part stands for all the instrument's settings in this key, so a part must use one
    // instrument until MixPart clears the notes; a second one would get the first one's sound.
    NoteKey key{instrument.part, std::move(midiNotes), eighths};
    // The current size of sounds_ is the index a new sound will take. A repeated note finds its
    // old entry and adds only a strike.
    auto [it, fresh] = notes_.try_emplace(std::move(key), sounds_.size());
    // The sound points to the key inside notes_ instead of copying it, so notes_ has to stay until
    // the samples are made.
    if (fresh) sounds_.push_back({instrument, &it->first, HeldSeconds(eighths), {}});
    strikes_.push_back({it->second, startFrame});
}

// Each sound is its own work and the same on any thread; the mix adds them in the order struck,
// so the music is the same to the bit however the sounds were shared out.
void MusicSynth::MixPart() {
    // Starting at first and stepping by kSynthThreads gives each thread its own sounds, so no two
    // write to the same one. The vector itself must not change size while they run.
    const auto synthesiseFrom = [this](std::size_t first) {
        for (std::size_t i = first; i < sounds_.size(); i += kSynthThreads)
            sounds_[i].samples = Synthesise(sounds_[i].instrument, std::get<1>(*sounds_[i].key), sounds_[i].held);
    };
    std::vector<std::thread> helpers;
    for (std::size_t first = 1; first < kSynthThreads; ++first) {
        try {
            helpers.emplace_back(synthesiseFrom, first);
        } catch (const std::system_error&) {
            synthesiseFrom(first); // no thread to spare: made here
        }
    }
    synthesiseFrom(0);
    // All helpers must be done before the mix below reads their samples.
    for (std::thread& helper : helpers) helper.join();
    for (const Strike& strike : strikes_) AddAt(sounds_[strike.sound].samples, strike.startFrame);
    // Strikes refer to sounds by index and sounds to notes by address, so the three are emptied
    // together.
    strikes_.clear();
    sounds_.clear();
    notes_.clear();
}

void MusicSynth::AddMelody() {
    const Instrument lead{Part::Lead,
                          theme_.lead,
                          theme_.leadPulseWidth,
                          {0.01f, 0.12f, 0.6f, 0.08f},
                          theme_.lead == Wave::Saw ? 2500.0 : 3500.0,
                          0.28f};
    const std::vector<std::string> tokens = Tokens(theme_.melody);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A rest makes no sound, and a hold was already counted in the length of the note before
        // it.
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        // The token is a scale degree, turned into semitones and placed an octave above the tonic.
        // std::stoi throws on text that does not begin with a number.
        const int note = theme_.tonic + 12 + theme_.Semitones(std::stoi(tokens[i]));
        AddNotes(lead, {note}, EighthFrame(static_cast<int>(i)), NoteLength(tokens, i, "-"));
    }
}

void MusicSynth::AddChords() {
    const Instrument pad{Part::Pad, Wave::Saw, 0.5, {0.03f, 0.3f, 0.6f, 0.15f}, 1200.0, 0.09f};
    for (int bar = 0; bar < theme_.bars(); ++bar) {
        const int degree = theme_.chords[bar];
        const int octave = degree >= 4 ? -12 : 0; // keeps the upper chords near the tonic
        std::vector<int> triad;
        for (int third = 0; third < 3; ++third)
            triad.push_back(theme_.tonic + octave + theme_.Semitones(degree + 2 * third));
        // The rhythm restarts with each bar of 8 eighths: position 3 of bar 2, counted from 0, is
        // eighth 19.
        for (std::size_t i = 0; i < theme_.chordRhythm.size(); ++i)
            if (theme_.chordRhythm[i] == 'x')
                AddNotes(pad, triad, EighthFrame(bar * 8 + static_cast<int>(i)),
                         NoteLength(theme_.chordRhythm, i, '-'));
    }
}

void MusicSynth::AddBass() {
    const Instrument bass{Part::Bass, Wave::Saw, 0.5, {0.005f, 0.15f, 0.7f, 0.04f}, 400.0, 0.35f};
    for (int bar = 0; bar < theme_.bars(); ++bar) {
        const int degree = theme_.chords[bar];
        const int root = theme_.tonic - 24 + theme_.Semitones(degree);
        for (std::size_t i = 0; i < theme_.bass.size(); ++i) {
            int note = 0;
            switch (theme_.bass[i]) {
            case 'R': note = root; break;
            // The fifth is found four scale degrees above the root, so it follows the scale rather
            // than being a fixed number of semitones.
            case '5': note = theme_.tonic - 24 + theme_.Semitones(degree + 4); break;
            case '8': note = root + 12; break;
            // Continues the loop over the pattern, not just the switch, so holds and rests reach
            // no AddNotes call.
            default: continue;
            }
            AddNotes(bass, {note}, EighthFrame(bar * 8 + static_cast<int>(i)), NoteLength(theme_.bass, i, '-'));
        }
    }
}

void MusicSynth::AddDrums() {
    // Each drum is synthesised once and the same samples are added at every hit, without passing
    // through AddNotes and MixPart.
    const std::vector<float> kick = Kick(), snare = Snare(), hat = Hat();
    const double sixteenth = theme_.eighthSeconds() / 2;
    for (int bar = 0; bar < theme_.bars(); ++bar) {
        for (std::size_t step = 0; step < 16; ++step) {
            const std::size_t at = FramesFor((bar * 16 + static_cast<int>(step)) * sixteenth);
            const auto hit = [step](const std::string& pattern) {
                // A pattern shorter than 16 steps is silent for the rest of the bar; without the
                // length check it would be read past its end.
                return step < pattern.size() && pattern[step] == 'x';
            };
            if (hit(theme_.kick)) AddAt(kick, at);
            if (hit(theme_.snare)) AddAt(snare, at);
            if (hit(theme_.hat)) AddAt(hat, at);
        }
    }
}

// A sine that drops quickly in pitch: the thud of a bass drum.
std::vector<float> MusicSynth::Kick() {
    std::vector<float> out(FramesFor(0.22));
    const float pitchFall = std::exp(-1.0f / (0.03f * PcmClip::kRate));
    const float levelFall = std::exp(-1.0f / (0.12f * PcmClip::kRate));
    float sweep = 1, level = 0.55f;
    float phase = 0;
    for (float& sample : out) {
        // The pitch starts at 48 + 100 = 148 Hz and sinks towards 48; after 30 ms the sweep is at
        // 0.37, giving about 85 Hz.
        phase += (48.0f + 100.0f * sweep) / PcmClip::kRate;
        // The phase moves by far less than 1 per frame, so one subtraction keeps it below 1, where
        // a float stays precise.
        if (phase >= 1.0f) phase -= 1.0f;
        sample = std::sin(2.0f * std::numbers::pi_v<float> * phase) * level;
        sweep *= pitchFall;
        level *= levelFall;
    }
    return out;
}

// A noise rattle over the ring of the shell.
std::vector<float> MusicSynth::Snare() {
    std::vector<float> out(FramesFor(0.2));
    Noise noise(77);
    OnePole bright(1800);
    Resonator shell(185, 0.04);
    const float fall = std::exp(-1.0f / (0.07f * PcmClip::kRate));
    float level = 0.3f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The shell is struck by one impulse on the first frame and rings on its own under the
        // noise, which fades separately through level.
        out[i] = bright.HighPass(noise.Next()) * level + shell.Process(i == 0 ? 1.0f : 0.0f) * 0.2f;
        level *= fall;
    }
    return out;
}

std::vector<float> MusicSynth::Hat() {
    std::vector<float> out(FramesFor(0.06));
    Noise noise(91);
    OnePole hiss(7000);
    // Falls to 1/e every 20 ms, so over the 60 ms buffer the hiss drops to about 5 percent of its
    // starting level.
    const float fall = std::exp(-1.0f / (0.02f * PcmClip::kRate));
    float level = 0.12f;
    for (float& sample : out) {
        sample = hiss.HighPass(noise.Next()) * level;
        level *= fall;
    }
    return out;
}

} // namespace wt
