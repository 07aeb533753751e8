/*
 * Phase is counted in cycles, so a step is frequency over sample rate; note 81, twelve above 69,
 * gives 880 Hz.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "PcmClip.h"

namespace wt {

void Oscillator::SetFrequency(double frequencyHz) { step_ = static_cast<float>(frequencyHz / PcmClip::kRate); }

float Oscillator::Sine() const { return std::sin(2.0f * std::numbers::pi_v<float> * phase_); }

double NoteHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

} // namespace wt
