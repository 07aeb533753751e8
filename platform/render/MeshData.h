#pragma once

#include <cstdint>
#include <vector>

namespace wt {

// Geometry on the CPU: positions, normals and colours side by side, and triangles.
struct MeshData {
    struct Vertex {
        float position[3];
        float normal[3];
        float color[4];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace wt
