/*
 * Turns each terrain's grid into one GPU mesh and keeps it until the grid's revision changes or
 * the terrain dies. Build cuts the grid into tiles and has Builder append every level of each tile
 * to shared vertex and index lists, noting which index range belongs to which level. LevelFor
 * picks among those ranges by distance. MeshFor makes or reuses the mesh, and DropDead clears out
 * entries whose terrain has gone.
 */
#include "TerrainMeshCache.h"

#include <algorithm>
#include <utility>

#include "Terrain.h"

namespace wt {
namespace {

// The grid lines a tile uses at one step: every step-th from its first, and its last.
std::vector<int> Lines(int first, int last, int step) {
    // Lines(0, 10, 4) gives 0, 4, 8, 10: the last line is added whatever the step, so coarse
    // levels still reach the tile's border.
    std::vector<int> out;
    for (int i = first; i < last; i += step) out.push_back(i);
    out.push_back(last);
    return out;
}

// Every level of every tile gets vertices of its own, so each draw touches one
// compact run of the vertex buffer.
class Builder {
public:
    // Keeps references to the terrain, its grid and the mesh, so all three must outlive the
    // builder.
    Builder(const Terrain& terrain, MeshData& mesh) : t_(terrain), g_(terrain.grid()), mesh_(mesh), n_(g_.resolution) {
        cellX_ = t_.size.x / (n_ - 1);
        cellZ_ = t_.size.z / (n_ - 1);
        // At size 200 x 20 x 200 and resolution 65 the candidates are 1 m and two cells of 3.125
        // m, so the skirt hangs 3.125 m.
        skirtDepth_ = std::max({t_.size.y * 0.05f, cellX_, cellZ_});
    }

    // One level of one tile: the ground, then the skirt round its border.
    void AddLevel(int x0, int x1, int z0, int z1, int step) {
        const std::vector<int> xs = Lines(x0, x1, step), zs = Lines(z0, z1, step);
        // Indices count from the start of the shared vertex list, so each level offsets its own by
        // what is already there.
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        const auto columns = static_cast<std::uint32_t>(xs.size());
        for (int z : zs)
            for (int x : xs) mesh_.vertices.push_back(VertexAt(x, z, 0));
        auto at = [&](std::size_t i, std::size_t j) {
            return first + static_cast<std::uint32_t>(j) * columns + static_cast<std::uint32_t>(i);
        };
        for (std::size_t j = 0; j + 1 < zs.size(); ++j)
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i, j + 1), d = at(i + 1, j + 1);
                // Clockwise seen from above: the ground faces up.
                mesh_.indices.insert(mesh_.indices.end(), {a, c, b, b, c, d});
            }
        const std::size_t lastI = xs.size() - 1, lastJ = zs.size() - 1;
        std::vector<std::pair<std::size_t, std::size_t>> ring; // the border, once round
        // Each side leaves out its end corner, which the next side starts with, so no corner comes
        // twice. A full 32-cell tile at step 1 has 128 ring points.
        for (std::size_t i = 0; i < lastI; ++i) ring.emplace_back(i, 0);
        for (std::size_t j = 0; j < lastJ; ++j) ring.emplace_back(lastI, j);
        for (std::size_t i = lastI; i > 0; --i) ring.emplace_back(i, lastJ);
        for (std::size_t j = lastJ; j > 0; --j) ring.emplace_back(0, j);
        const auto skirt = static_cast<std::uint32_t>(mesh_.vertices.size());
        // Skirt vertices repeat the border's normals and colours and differ only in height, so the
        // shading carries on down the wall.
        for (const auto& [i, j] : ring) mesh_.vertices.push_back(VertexAt(xs[i], zs[j], skirtDepth_));
        for (std::size_t k = 0; k < ring.size(); ++k) {
            // The last point joins back to the first, closing the wall.
            const std::size_t next = (k + 1) % ring.size();
            const std::uint32_t a = at(ring[k].first, ring[k].second), b = at(ring[next].first, ring[next].second);
            const auto la = skirt + static_cast<std::uint32_t>(k), lb = skirt + static_cast<std::uint32_t>(next);
            // The ring's direction and this order make each wall face away from the tile.
            mesh_.indices.insert(mesh_.indices.end(), {a, b, lb, a, lb, la});
        }
    }

    float Height(int x, int z) const {
        x = std::clamp(x, 0, n_ - 1);
        z = std::clamp(z, 0, n_ - 1);
        return g_.heights[static_cast<std::size_t>(z) * n_ + x];
    }
    float cellX() const { return cellX_; }
    float cellZ() const { return cellZ_; }

private:
    MeshData::Vertex VertexAt(int x, int z, float drop) const {
        // Slopes come from the full grid whatever the level's step, so a point has the same normal
        // in every level and in both tiles that share it. Flat ground gives (0, 1, 0).
        const Vector3 normal = Vector3{(Height(x - 1, z) - Height(x + 1, z)) / (2 * cellX_), 1,
                                       (Height(x, z - 1) - Height(x, z + 1)) / (2 * cellZ_)}
                                   .normalized();
        const Color c = g_.colors[static_cast<std::size_t>(z) * n_ + x];
        return {{x * cellX_, Height(x, z) - drop, z * cellZ_}, {normal.x, normal.y, normal.z}, {c.r, c.g, c.b, 1}};
    }

    const Terrain& t_;
    const Terrain::Grid& g_;
    MeshData& mesh_;
    int n_;
    float cellX_ = 1, cellZ_ = 1, skirtDepth_ = 1;
};

} // namespace

MeshData TerrainMeshCache::Build(const Terrain& terrain, std::vector<Tile>& tiles, float& tileSize) {
    const int n = terrain.grid().resolution;
    MeshData mesh;
    Builder builder(terrain, mesh);
    tiles.clear();
    tileSize = kTileCells * std::max(builder.cellX(), builder.cellZ());
    // Neighbouring tiles share their border line, and the last may be smaller: 50 points a side
    // give tiles 0 to 32 and 32 to 49.
    for (int z0 = 0; z0 < n - 1; z0 += kTileCells)
        for (int x0 = 0; x0 < n - 1; x0 += kTileCells) {
            const int x1 = std::min(x0 + kTileCells, n - 1), z1 = std::min(z0 + kTileCells, n - 1);
            Tile tile;
            float low = 1e30f, high = -1e30f;
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    low = std::min(low, builder.Height(x, z));
                    high = std::max(high, builder.Height(x, z));
                }
            const Vector3 a{x0 * builder.cellX(), low, z0 * builder.cellZ()};
            const Vector3 b{x1 * builder.cellX(), high, z1 * builder.cellZ()};
            tile.centre = (a + b) * 0.5f;
            tile.radius = (b - a).magnitude() * 0.5f + builder.cellX(); // and its skirt
            for (int level = 0; level < kLevels; ++level) {
                tile.levels[level].firstIndex = static_cast<int>(mesh.indices.size());
                // Levels 0 to 3 use steps 1, 2, 4 and 8. The range measured around this call
                // includes the skirt.
                builder.AddLevel(x0, x1, z0, z1, 1 << level);
                tile.levels[level].indexCount = static_cast<int>(mesh.indices.size()) - tile.levels[level].firstIndex;
            }
            tiles.push_back(tile);
        }
    return mesh;
}

int TerrainMeshCache::LevelFor(float distance, float tileSize, int minLevel) {
    int level = 0;
    // Each level reaches twice as far as the one before. With tiles of 100 m, level 0 serves up to
    // 100, level 1 up to 200, level 2 up to 400 and level 3 the rest.
    for (float reach = tileSize; distance > reach && level < kLevels - 1; reach *= 2) ++level;
    return std::clamp(std::max(level, minLevel), 0, kLevels - 1);
}

const TerrainMeshCache::Mesh& TerrainMeshCache::MeshFor(const Terrain& terrain) {
    Entry& e = entries_[&terrain];
    const std::uint64_t revision = terrain.grid().revision;
    // An expired life means the old terrain died and a new one took its address, where even an
    // equal revision would not prove the mesh is its own.
    if (!e.mesh.gpu || e.revision != revision || e.life.expired()) {
        e.life = terrain.weak_from_this();
        e.revision = revision;
        e.mesh.gpu = std::make_unique<GpuMesh>(Build(terrain, e.mesh.tiles, e.mesh.tileSize));
    }
    return e.mesh;
}

void TerrainMeshCache::DropDead() {
    std::erase_if(entries_, [](const auto& item) {
        // A terrain can be destroyed while something still holds a pointer to it, so a successful
        // lock alone does not keep the entry.
        auto life = item.second.life.lock();
        return !life || life->destroyed();
    });
}

} // namespace wt
