#pragma once

#include <cstddef>
#include <cstdint>

#include "MeshData.h"

namespace wt {

// A mesh in GPU buffers: interleaved vertices and triangles, drawn once or as many
// instances read from a buffer of DrawInstance records.
class GpuMesh {
public:
    // Shader attribute slots shared by every 3D program.
    enum Slot { Position = 0, Normal = 1, VertexColor = 2, Model = 3, NormalRows = 7, InstanceColor = 10, Unlit = 11 };

    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;
    // Part of the triangle list: count indices from the first.
    void DrawRange(int firstIndex, int indexCount) const;
    void DrawInstanced(unsigned instanceBuffer, std::size_t firstInstance, int count) const;
    int triangleCount() const { return indexCount_ / 3; }

private:
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int indexCount_ = 0;
    bool hasColors_ = false;
    std::uint64_t context_;
};

} // namespace wt
