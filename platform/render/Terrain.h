#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// A height field whose corner sits at its object's position and which spans size.x
// by size.z, rising up to size.y. Heights are authored as fractions 0..1 on a square
// grid of resolution x resolution points, row by row from -z to +z, each row from -x
// to +x; without them the grid is made from the seed. Colours are authored per point
// too, or shaded from lowColor to highColor by height and steepness.
class Terrain : public Component {
public:
    int resolution = 65;
    Vector3 size{200, 20, 200};
    std::vector<float> heights;
    std::vector<Color> colors;
    int seed = 1;
    Color lowColor{0.36f, 0.55f, 0.24f, 1};
    Color highColor{0.62f, 0.55f, 0.42f, 1};

    // The grid as drawn: heights in metres above the object and one colour a point.
    struct Grid {
        int resolution = 0;
        std::vector<float> heights;
        std::vector<Color> colors;
        std::uint64_t revision = 0;
    };

    static void Describe(TypeBuilder<Terrain>& t);

    // Rebuilt whenever the authored fields were replaced; call Regenerate after
    // editing the lists in place.
    const Grid& grid() const;
    void Regenerate();
    // The ground height at a world position (x, z), bilinear between grid points;
    // the terrain's own height outside it.
    float SampleHeight(float worldX, float worldZ) const;

private:
    struct Signature {
        int resolution = -1;
        Vector3 size;
        const float* heights = nullptr;
        std::size_t heightCount = 0;
        const Color* colors = nullptr;
        std::size_t colorCount = 0;
        int seed = 0;
        Color low, high;
        bool operator==(const Signature&) const = default;
    };
    Signature CurrentSignature() const;
    void Build() const;
    float GridHeight(int x, int z) const;

    mutable Grid grid_;
    mutable Signature built_;
};

} // namespace wt
