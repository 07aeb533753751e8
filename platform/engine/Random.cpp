/*
 * Draws numbers from one shared generator with a fixed starting seed, so results depend on the
 * order of calls since the last InitState.
 */
#include "Random.h"

#include <random>

namespace wt {
namespace {
std::mt19937_64& Stream() {
    static std::mt19937_64 stream(0x5eed);
    return stream;
}
} // namespace

void Random::InitState(std::uint64_t seed) { Stream().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Stream());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Stream());
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace wt
