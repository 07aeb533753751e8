#include "MeshShape.h"

namespace wt {

MeshShape::Data::Data(std::vector<btScalar> v, std::vector<int> i)
    : vertices(std::move(v)), indices(std::move(i)),
      array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {}

std::unique_ptr<MeshShape> MeshShape::Create(std::vector<btScalar> vertices, std::vector<int> indices) {
    return std::unique_ptr<MeshShape>(new MeshShape(std::make_unique<Data>(std::move(vertices), std::move(indices))));
}

// The argument still owns the arrays while the base builds its tree over them.
MeshShape::MeshShape(std::unique_ptr<Data> data) : btBvhTriangleMeshShape(&data->array, true), data_(std::move(data)) {}

} // namespace wt
