#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace wt {

// A synthesised sound: mono float samples at the mixer's rate.
struct PcmClip {
    static constexpr int kRate = 48000;

    std::string name;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size(); }
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

// Whole frames covering the given seconds at the clip rate.
constexpr std::size_t FramesFor(double seconds) {
    return seconds > 0 ? static_cast<std::size_t>(seconds * PcmClip::kRate + 0.5) : 0;
}

// Scales the samples so that the loudest one reaches the given peak.
inline void NormalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

} // namespace wt
