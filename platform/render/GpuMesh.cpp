/*
 * Copies a CPU mesh into GPU buffers once, then draws it from there. The constructor records the
 * whole vertex layout in a vertex array object, so a draw only binds that object, sets what it
 * does not hold, and issues the call. Instanced drawing adds per-instance attributes from a buffer
 * the caller owns. Construction, drawing and destruction need the mesh's context to be current,
 * and each method that binds the vertex array unbinds it before returning.
 */
#include "GpuMesh.h"

#include "DrawInstance.h"
#include "Gl.h"
#include "GlContextId.h"

namespace wt {
namespace {

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer, hence the
// cast.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

GpuMesh::GpuMesh(const MeshData& data)
    : indexCount_(static_cast<int>(data.indices.size())), context_(GlContextId::Current()) {
    gl::GenVertexArrays(1, &vao_);
    // Bound before the buffers, because the index buffer binding and the attribute pointers below
    // are stored in the vertex array bound at the time.
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &indexBuffer_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshData::Vertex);
    gl::EnableVertexAttribArray(Position);
    gl::VertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshData::Vertex, position)));
    gl::EnableVertexAttribArray(Normal);
    gl::VertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshData::Vertex, normal)));
    // Shapes take their colour from the instance; only painted meshes (terrain) carry their own.
    for (const auto& v : data.vertices)
        if (v.color[0] != 1 || v.color[1] != 1 || v.color[2] != 1 || v.color[3] != 1) {
            hasColors_ = true;
            break;
        }
    // Without colours the slot stays disabled, and draws supply a constant white for it instead.
    if (hasColors_) {
        gl::EnableVertexAttribArray(VertexColor);
        gl::VertexAttribPointer(VertexColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshData::Vertex, color)));
    }
    gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    // Once the context has ended, these ids mean nothing, or name another renderer's objects in a
    // newer context, so they are dropped.
    if (!GlContextId::IsLive(context_)) return;
    gl::DeleteBuffers(1, &indexBuffer_);
    gl::DeleteBuffers(1, &vertexBuffer_);
    gl::DeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const { DrawRange(0, indexCount_); }

void GpuMesh::DrawRange(int firstIndex, int indexCount) const {
    gl::BindVertexArray(vao_);
    // The value of a disabled attribute belongs to the context, not the vertex array, so it is set
    // before each draw.
    if (!hasColors_) gl::VertexAttrib4f(VertexColor, 1, 1, 1, 1);
    gl::DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                     Offset(static_cast<std::size_t>(firstIndex) * sizeof(std::uint32_t)));
    gl::BindVertexArray(0);
}

void GpuMesh::DrawInstanced(unsigned instanceBuffer, std::size_t firstInstance, int count) const {
    gl::BindVertexArray(vao_);
    if (!hasColors_) gl::VertexAttrib4f(VertexColor, 1, 1, 1, 1);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(DrawInstance);
    // The starting instance is folded into the attribute offsets, since GL 3.3 has no draw call
    // that takes a base instance. The pointers are therefore set again on each call.
    const std::size_t base = firstInstance * sizeof(DrawInstance);
    auto attribute = [&](unsigned slot, int components, std::size_t offset) {
        gl::EnableVertexAttribArray(slot);
        gl::VertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, stride, Offset(base + offset));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        gl::VertexAttribDivisor(slot, 1);
    };
    // A slot holds at most four floats, so the matrix takes one slot per column: column 2 goes to
    // slot 5, 32 bytes into model.
    for (unsigned c = 0; c < 4; ++c) attribute(Model + c, 4, offsetof(DrawInstance, model) + c * 4 * sizeof(float));
    for (unsigned r = 0; r < 3; ++r)
        attribute(NormalRows + r, 3, offsetof(DrawInstance, normalRows) + r * 3 * sizeof(float));
    attribute(InstanceColor, 4, offsetof(DrawInstance, color));
    attribute(Unlit, 1, offsetof(DrawInstance, unlit));
    gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    gl::BindVertexArray(0);
}

} // namespace wt
