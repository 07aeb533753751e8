#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GpuMesh.h"
#include "engine/Vector3.h"

namespace wt {

class Object;
class Terrain;

// GPU meshes of the terrains, built once per grid revision and dropped when their
// terrain is gone. Each mesh is cut into square tiles, each with four levels of
// detail (every 1st, 2nd, 4th or 8th grid point), so tiles behind the camera are not
// drawn and far ones cost few triangles. A skirt hangs from every tile's edge to
// hide the cracks between neighbours of different detail.
class TerrainMeshCache {
public:
    static constexpr int kTileCells = 32;
    static constexpr int kLevels = 4;

    struct Range {
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct Tile {
        Vector3 centre; // of its bounding sphere, from the terrain's corner
        float radius = 0;
        std::array<Range, kLevels> levels;
    };
    struct Mesh {
        std::unique_ptr<GpuMesh> gpu;
        std::vector<Tile> tiles;
        float tileSize = 1; // metres across a tile
    };

    const Mesh& MeshFor(const Terrain& terrain);
    void DropDead();

    // The level a tile is drawn at: finer near the eye, never finer than minLevel.
    static int LevelFor(float distance, float tileSize, int minLevel);

    static MeshData Build(const Terrain& terrain, std::vector<Tile>& tiles, float& tileSize);

private:
    struct Entry {
        std::weak_ptr<const Object> life;
        std::uint64_t revision = 0;
        Mesh mesh;
    };
    std::map<const Terrain*, Entry> entries_;
};

} // namespace wt
