#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace wt {

// A static triangle mesh that owns the arrays Bullet's mesh shape only points at.
class MeshShape : public btBvhTriangleMeshShape {
public:
    // vertices: x, y, z per vertex; indices: three per triangle, all in range.
    static std::unique_ptr<MeshShape> Create(std::vector<btScalar> vertices, std::vector<int> indices);

private:
    struct Data {
        std::vector<btScalar> vertices;
        std::vector<int> indices;
        btTriangleIndexVertexArray array;
        Data(std::vector<btScalar> v, std::vector<int> i);
    };
    explicit MeshShape(std::unique_ptr<Data> data);
    std::unique_ptr<Data> data_;
};

} // namespace wt
