#include "TerrainMeshCache.h"

#include <algorithm>
#include <limits>

#include "Terrain.h"

namespace wt {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The grid lines a tile uses at one step: every step-th from its first, and its last.
std::vector<int> Lines(int first, int last, int step) {
    std::vector<int> out;
    for (int i = first; i < last; i += step) out.push_back(i);
    out.push_back(last);
    return out;
}

class Builder {
public:
    Builder(const Terrain& terrain, MeshData& mesh) : t_(terrain), g_(terrain.grid()), mesh_(mesh), n_(g_.resolution) {
        cellX_ = t_.size.x / (n_ - 1);
        cellZ_ = t_.size.z / (n_ - 1);
        skirtDepth_ = std::max({t_.size.y * 0.05f, cellX_, cellZ_});
        skirt_.assign(static_cast<std::size_t>(n_) * n_, kNone);
    }

    void AddGrid() {
        mesh_.vertices.reserve(static_cast<std::size_t>(n_) * n_);
        for (int z = 0; z < n_; ++z)
            for (int x = 0; x < n_; ++x) mesh_.vertices.push_back(VertexAt(x, z, 0));
    }

    // One level of one tile: the ground, then the skirt round its border.
    void AddLevel(int x0, int x1, int z0, int z1, int step) {
        const std::vector<int> xs = Lines(x0, x1, step), zs = Lines(z0, z1, step);
        for (std::size_t j = 0; j + 1 < zs.size(); ++j)
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                const std::uint32_t a = Index(xs[i], zs[j]), b = Index(xs[i + 1], zs[j]);
                const std::uint32_t c = Index(xs[i], zs[j + 1]), d = Index(xs[i + 1], zs[j + 1]);
                // Clockwise seen from above: the ground faces up.
                mesh_.indices.insert(mesh_.indices.end(), {a, c, b, b, c, d});
            }
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            AddSkirt(xs[i], z0, xs[i + 1], z0);
            AddSkirt(xs[i], z1, xs[i + 1], z1);
        }
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            AddSkirt(x0, zs[j], x0, zs[j + 1]);
            AddSkirt(x1, zs[j], x1, zs[j + 1]);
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
    std::uint32_t Index(int x, int z) const { return static_cast<std::uint32_t>(z * n_ + x); }

    MeshData::Vertex VertexAt(int x, int z, float drop) const {
        const Vector3 normal = Vector3{(Height(x - 1, z) - Height(x + 1, z)) / (2 * cellX_), 1,
                                       (Height(x, z - 1) - Height(x, z + 1)) / (2 * cellZ_)}
                                   .normalized();
        const Color c = g_.colors[static_cast<std::size_t>(z) * n_ + x];
        return {{x * cellX_, Height(x, z) - drop, z * cellZ_}, {normal.x, normal.y, normal.z}, {c.r, c.g, c.b, 1}};
    }

    std::uint32_t SkirtOf(int x, int z) {
        std::uint32_t& s = skirt_[Index(x, z)];
        if (s == kNone) {
            s = static_cast<std::uint32_t>(mesh_.vertices.size());
            mesh_.vertices.push_back(VertexAt(x, z, skirtDepth_));
        }
        return s;
    }

    void AddSkirt(int xa, int za, int xb, int zb) {
        const std::uint32_t a = Index(xa, za), b = Index(xb, zb), la = SkirtOf(xa, za), lb = SkirtOf(xb, zb);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, lb, a, lb, la});
    }

    const Terrain& t_;
    const Terrain::Grid& g_;
    MeshData& mesh_;
    int n_;
    float cellX_ = 1, cellZ_ = 1, skirtDepth_ = 1;
    std::vector<std::uint32_t> skirt_;
};

} // namespace

MeshData TerrainMeshCache::Build(const Terrain& terrain, std::vector<Tile>& tiles, float& tileSize) {
    const int n = terrain.grid().resolution;
    MeshData mesh;
    Builder builder(terrain, mesh);
    builder.AddGrid();
    tiles.clear();
    tileSize = kTileCells * std::max(builder.cellX(), builder.cellZ());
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
                builder.AddLevel(x0, x1, z0, z1, 1 << level);
                tile.levels[level].indexCount = static_cast<int>(mesh.indices.size()) - tile.levels[level].firstIndex;
            }
            tiles.push_back(tile);
        }
    return mesh;
}

int TerrainMeshCache::LevelFor(float distance, float tileSize, int minLevel) {
    int level = 0;
    for (float reach = 2 * tileSize; distance > reach && level < kLevels - 1; reach *= 2) ++level;
    return std::clamp(std::max(level, minLevel), 0, kLevels - 1);
}

const TerrainMeshCache::Mesh& TerrainMeshCache::MeshFor(const Terrain& terrain) {
    Entry& e = entries_[&terrain];
    const std::uint64_t revision = terrain.grid().revision;
    if (!e.mesh.gpu || e.revision != revision || e.life.expired()) {
        e.life = terrain.weak_from_this();
        e.revision = revision;
        e.mesh.gpu = std::make_unique<GpuMesh>(Build(terrain, e.mesh.tiles, e.mesh.tileSize));
    }
    return e.mesh;
}

void TerrainMeshCache::DropDead() {
    std::erase_if(entries_, [](const auto& item) {
        auto life = item.second.life.lock();
        return !life || life->destroyed();
    });
}

} // namespace wt
