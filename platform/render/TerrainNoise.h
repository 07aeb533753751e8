#pragma once

#include <cstdint>

namespace wt {

// Smooth hills from a seed: layered value noise. It keeps its own hash so making
// a terrain never moves the game's random stream.
class TerrainNoise {
public:
    explicit TerrainNoise(std::uint32_t seed) : seed_(seed) {}

    // 0..1 at a point of the unit square.
    float Fractal(float u, float v) const;
    // 0..1 for a lattice point.
    float Value(int x, int y) const;

private:
    float Smooth(float x, float y) const;

    std::uint32_t seed_;
};

} // namespace wt
