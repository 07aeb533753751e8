#pragma once

#include <array>
#include <vector>

#include "CameraView.h"
#include "DrawInstance.h"
#include "Frustum.h"
#include "PrimitiveType.h"

namespace wt {

class GameObject;
class MeshRenderer;
class Terrain;

// The world as one camera sees it this frame: the visible shapes grouped by kind and
// detail for instanced drawing, the see-through ones far to near, and the terrains.
// Shapes smaller than a pixel are left out; small ones on screen get a coarse mesh.
class RenderList {
public:
    enum Detail { Fine = 0, Coarse = 1 };
    struct SeeThrough {
        PrimitiveType type;
        Detail detail;
        DrawInstance instance;
        float distance;
    };
    struct TerrainItem {
        const Terrain* terrain;
        Vector3 origin;
    };

    // Walks the loaded scenes' active objects; keeps its storage between frames.
    void Gather(const CameraView& view);

    const std::vector<DrawInstance>& opaque(PrimitiveType type, Detail detail) const {
        return opaque_[static_cast<int>(type) * 2 + detail];
    }
    const std::vector<SeeThrough>& seeThrough() const { return seeThrough_; }
    const std::vector<TerrainItem>& terrains() const { return terrains_; }
    const Frustum& frustum() const { return frustum_; }
    std::size_t shapeCount() const;

    // On-screen radius in pixels below which a round shape is drawn coarse.
    static constexpr float kCoarseBelowPixels = 24;

private:
    void Visit(const GameObject& object, const Matrix4& parentWorld);
    void Add(const MeshRenderer& renderer, const Matrix4& world);

    const CameraView* view_ = nullptr;
    Frustum frustum_{Matrix4::Identity()};
    std::array<std::vector<DrawInstance>, kPrimitiveCount * 2> opaque_;
    std::vector<SeeThrough> seeThrough_;
    std::vector<TerrainItem> terrains_;
};

} // namespace wt
