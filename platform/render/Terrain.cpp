/*
 * Turns the authored fields into a grid of heights in metres and colours, built only when someone
 * asks for it. grid() compares a signature of the fields with the one last built and calls Build
 * on a difference, which also raises the grid's revision. SampleHeight goes through grid() first,
 * so the GridHeight calls after it read current data.
 */
#include "Terrain.h"

#include <algorithm>
#include <cmath>

#include "TerrainNoise.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace wt {
namespace {

constexpr int kMinResolution = 2;
constexpr int kMaxResolution = 1025;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

} // namespace

void Terrain::Describe(TypeBuilder<Terrain>& t) {
    t.Field("resolution", &Terrain::resolution);
    t.Field("size", &Terrain::size);
    t.Field("heights", &Terrain::heights);
    t.Field("colors", &Terrain::colors);
    t.Field("seed", &Terrain::seed);
    t.Field("lowColor", &Terrain::lowColor);
    t.Field("highColor", &Terrain::highColor);
    t.Method("Regenerate", &Terrain::Regenerate);
}

// Lists are compared by address and length, not by content, which is why an edit in place goes
// unnoticed without Regenerate.
Terrain::Signature Terrain::CurrentSignature() const {
    return {resolution, size, heights.data(), heights.size(), colors.data(), colors.size(), seed, lowColor, highColor};
}

const Terrain::Grid& Terrain::grid() const {
    if (!(CurrentSignature() == built_)) Build();
    return grid_;
}

// The default signature has resolution -1, which an ordinary terrain does not match, so the next
// grid() builds again.
void Terrain::Regenerate() { built_ = {}; }

void Terrain::Build() const {
    built_ = CurrentSignature();
    // At least 2 points a side keep the divisions by n - 1 below from dividing by zero. Authored
    // lists must fit the clamped size: 65 needs 4225 entries.
    const int n = std::clamp(resolution, kMinResolution, kMaxResolution);
    const std::size_t count = static_cast<std::size_t>(n) * n;
    const bool authored = heights.size() == count;
    if (!heights.empty() && !authored)
        Debug::LogWarning("Terrain '" + gameObject().name() + "': " + std::to_string(heights.size()) +
                          " heights for a " + std::to_string(n) + "x" + std::to_string(n) +
                          " grid; using the seed instead");
    grid_.resolution = n;
    grid_.heights.resize(count);
    const TerrainNoise noise(static_cast<std::uint32_t>(seed));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const std::size_t i = static_cast<std::size_t>(z) * n + x;
            const float fraction =
                authored ? std::clamp(heights[i], 0.0f, 1.0f) : noise.Fractal(float(x) / (n - 1), float(z) / (n - 1));
            grid_.heights[i] = fraction * size.y;
        }

    grid_.colors.resize(count);
    const bool painted = colors.size() == count;
    const float cellX = size.x / (n - 1), cellZ = size.z / (n - 1);
    // Colours need a second pass, because the slope at a point reads heights from the next row as
    // well.
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const std::size_t i = static_cast<std::size_t>(z) * n + x;
            if (painted) {
                grid_.colors[i] = colors[i];
                continue;
            }
            // With size.x 200 and resolution 65 a cell is 3.125 m, so neighbours 6.25 m apart in
            // height give dx = 1. If dz is 0, steep is 0.3 and the colour keeps 70% of its
            // brightness before the speckle.
            const float dx = (GridHeight(x + 1, z) - GridHeight(x - 1, z)) / (2 * cellX);
            const float dz = (GridHeight(x, z + 1) - GridHeight(x, z - 1)) / (2 * cellZ);
            const float steep = std::min(0.35f, std::sqrt(dx * dx + dz * dz) * 0.3f);
            const float t = size.y > 0 ? grid_.heights[i] / size.y : 0;
            // A little speckle so flat ground does not read as one painted sheet.
            const float speckle = 0.95f + 0.1f * noise.Value(x * 7 + 3, z * 13 + 5);
            const Color c = Mix(lowColor, highColor, t);
            const float shade = (1 - steep) * speckle;
            grid_.colors[i] = {c.r * shade, c.g * shade, c.b * shade, 1};
        }
    ++grid_.revision;
}

// Indices past the rim take the rim's point, so Build can ask for x - 1 and x + 1 anywhere.
float Terrain::GridHeight(int x, int z) const {
    const int n = grid_.resolution;
    x = std::clamp(x, 0, n - 1);
    z = std::clamp(z, 0, n - 1);
    return grid_.heights[static_cast<std::size_t>(z) * n + x];
}

float Terrain::SampleHeight(float worldX, float worldZ) const {
    const Grid& g = grid();
    const Vector3 origin = transform().position();
    const int n = g.resolution;
    if (size.x <= 0 || size.z <= 0) return origin.y;
    const float fx = (worldX - origin.x) / size.x * (n - 1);
    const float fz = (worldZ - origin.z) / size.z * (n - 1);
    // Written as a negated test so that NaN also fails it, before the casts to int.
    if (!(fx >= 0 && fz >= 0 && fx <= n - 1 && fz <= n - 1)) return origin.y;
    // On the far edge of a 65-point grid fx is 64; x0 becomes 63 and tx 1, so x0 + 1 is still a
    // grid point.
    const int x0 = std::min(static_cast<int>(fx), n - 2), z0 = std::min(static_cast<int>(fz), n - 2);
    const float tx = fx - x0, tz = fz - z0;
    const float h0 = GridHeight(x0, z0) + (GridHeight(x0 + 1, z0) - GridHeight(x0, z0)) * tx;
    const float h1 = GridHeight(x0, z0 + 1) + (GridHeight(x0 + 1, z0 + 1) - GridHeight(x0, z0 + 1)) * tx;
    return origin.y + h0 + (h1 - h0) * tz;
}

} // namespace wt
