/*
 * Turns rectangles, fans and quads into one list of triangles and sends it to OpenGL when the
 * texture changes or the batch ends. Begin or BeginBoard sets the blending, depth state, shader
 * and projection; the shape calls then append vertices through Use and Push, and End draws what is
 * left. The current texture is held by plain pointer, so it must live until its triangles are
 * flushed.
 */
#include "QuadBatch.h"

#include <cstddef>

#include "Gl.h"
#include "GlContextId.h"
#include "Matrix4.h"

namespace wt {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

QuadBatch::QuadBatch() : program_("ui", kVertexShader, kFragmentShader), context_(GlContextId::Current()) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = std::make_unique<Texture>(1, 1, Texture::Format::Rgba, white);
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &buffer_);
    // The attribute calls below record the buffer bound at that moment in the vertex array, so
    // both must be bound first.
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, r)));
    gl::BindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    // The buffer and vertex array belong to the context, so there is nothing left to delete once
    // it is gone.
    if (!GlContextId::IsLive(context_)) return;
    gl::DeleteBuffers(1, &buffer_);
    gl::DeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(int width, int height) {
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    const Matrix4 projection = Matrix4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height));
    gl::UniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, projection.m.data());
    gl::Uniform1i(program_.Uniform("uTexture"), 0);
    gl::ActiveTexture(GL_TEXTURE0);
    // Forgets the last batch's texture, so the first shape chooses its own, and drops vertices
    // that were never drawn.
    current_ = nullptr;
    vertices_.clear();
}

void QuadBatch::BeginBoard(int width, int height, const Matrix4& layoutToClip) {
    // Begin loads the pixel projection and turns the depth test off, so the board's own settings
    // must come after it.
    Begin(width, height);
    gl::UniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, layoutToClip.m.data());
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // The board is tested against the world's depth but writes none itself. End turns writing on
    // again, since a later depth clear would otherwise have no effect.
    gl::DepthMask(GL_FALSE);
}

void QuadBatch::Use(const Texture* texture) {
    if (!texture) texture = white_.get();
    if (texture == current_) return;
    // The waiting vertices belong to the old texture and must be drawn before it is replaced.
    // Shapes using textures A, A, B, A thus take three draws.
    Flush();
    current_ = texture;
}

void QuadBatch::Push(Vector2 p, float u, float v, Color c) {
    vertices_.push_back({p.x, p.y, u, v, c.r, c.g, c.b, c.a});
}

void QuadBatch::Rect(const PixelRect& r, Color c, const Texture* texture, UvRect uv) {
    // Returns before Use, so an invisible rectangle does not split the batch.
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    Use(texture);
    const Vector2 bl{r.x, r.y}, br{r.xMax(), r.y}, tr{r.xMax(), r.yMax()}, tl{r.x, r.yMax()};
    Push(bl, uv.u0, uv.v1, c);
    Push(br, uv.u1, uv.v1, c);
    Push(tr, uv.u1, uv.v0, c);
    Push(bl, uv.u0, uv.v1, c);
    Push(tr, uv.u1, uv.v0, c);
    Push(tl, uv.u0, uv.v0, c);
}

void QuadBatch::Fan(const std::vector<Vector2>& points, const PixelRect& r, Color c, const Texture* texture,
                    UvRect uv) {
    // The size test also keeps the divisions below from dividing by zero.
    if (c.a <= 0 || points.size() < 3 || r.width <= 0 || r.height <= 0) return;
    Use(texture);
    auto push = [&](Vector2 p) {
        const float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        // fy runs upwards while v0 is the top, so a point on the upper edge (fy = 1) gets v0 and
        // one on the lower edge v1.
        Push(p, uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy, c);
    };
    // Five points give three triangles, all sharing points[0].
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        push(points[0]);
        push(points[i]);
        push(points[i + 1]);
    }
}

void QuadBatch::Quad(const Vector2 (&p)[4], Color c) {
    if (c.a <= 0) return;
    Use(nullptr);
    // The corners must go round the edge in order, as the quad is split from 0 to 2. The middle of
    // the one-pixel white texture leaves the colour unchanged.
    for (int i : {0, 1, 2, 0, 2, 3}) Push(p[i], 0.5f, 0.5f, c);
}

void QuadBatch::Flush() {
    if (vertices_.empty() || !current_) {
        vertices_.clear();
        return;
    }
    current_->Bind();
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                   GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    gl::BindVertexArray(0);
    vertices_.clear();
}

void QuadBatch::End() {
    Flush();
    gl::Disable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
}

} // namespace wt
