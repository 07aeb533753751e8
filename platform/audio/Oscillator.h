#pragma once

namespace wt {

enum class Wave { Sine, Triangle, Saw, Pulse };

// A band-limited (polyBLEP) tone generator at the clip rate.
class Oscillator {
public:
    Oscillator(Wave wave, double frequencyHz, double pulseWidth = 0.5);

    void SetFrequency(double frequencyHz);
    float Next();

private:
    static double Blep(double phase, double step);

    Wave wave_;
    double phase_ = 0;
    double step_ = 0;
    double width_;
};

// Equal-tempered frequency of a MIDI note number (69 is A 440 Hz).
double NoteHz(double midiNote);

} // namespace wt
