#pragma once

#include <cstdint>

namespace wt {

// The game's one random stream, seeded once per run so that runs can be repeated.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value(); // [0, 1]
};

} // namespace wt
