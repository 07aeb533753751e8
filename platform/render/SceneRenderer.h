#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CameraView.h"
#include "GpuMesh.h"
#include "RenderList.h"
#include "ShaderProgram.h"
#include "TerrainMeshCache.h"

namespace wt {

// Draws the 3D world for one camera into the bound framebuffer: the sky, the
// terrains, every shape kind in one instanced call, then see-through shapes far to near.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool ok() const { return program_.ok(); }
    void Draw(const CameraView& view, int width, int height);
    std::size_t lastShapeCount() const { return lastShapes_; }

private:
    void EnsureShapes(int segments);
    void UseProgram(const CameraView& view);
    void DrawTerrains(const CameraView& view);
    const GpuMesh& Shape(PrimitiveType type, RenderList::Detail detail) const;
    void DrawShapes();

    ShaderProgram program_;
    std::array<std::unique_ptr<GpuMesh>, kPrimitiveCount * 2> shapes_; // fine, then coarse, per kind
    int shapeSegments_ = 0;
    unsigned instanceBuffer_ = 0;
    std::uint64_t context_;
    std::vector<DrawInstance> staging_;
    RenderList list_;
    TerrainMeshCache terrains_;
    std::size_t lastShapes_ = 0;
};

} // namespace wt
