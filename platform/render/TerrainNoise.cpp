/*
 * Makes repeatable noise from the seed alone: Value hashes a lattice point, Smooth blends the four
 * points around a position, and Fractal adds five layers of that at doubling frequency and halving
 * strength.
 */
#include "TerrainNoise.h"

#include <cmath>

namespace wt {

float TerrainNoise::Value(int x, int y) const {
    std::uint32_t h = seed_ * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h = (h ^ (h >> 13)) * 0x27D4EB2Fu;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so both 0 and 1 can occur.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float TerrainNoise::Smooth(float x, float y) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float tx = x - x0, ty = y - y0;
    // The curve is level at both ends, which avoids creases along lattice lines.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Value(x0, y0), b = Value(x0 + 1, y0), c = Value(x0, y0 + 1), d = Value(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TerrainNoise::Fractal(float u, float v) const {
    float sum = 0, amplitude = 1, total = 0, frequency = 3;
    for (int octave = 0; octave < 5; ++octave) {
        sum += Smooth(u * frequency + octave * 17.0f, v * frequency + octave * 31.0f) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    // The weights add up to 1.9375; dividing by them keeps the result in 0..1.
    return sum / total;
}

} // namespace wt
