#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ShaderProgram.h"
#include "Matrix4.h"
#include "Texture.h"
#include "engine/Color.h"
#include "engine/PixelRect.h"
#include "engine/Vector2.h"

namespace wt {

// Where a rectangle's corners sit in its texture: (u0, v0) at the top-left.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Collects coloured, textured 2D triangles in screen pixels (y up) and draws them in
// as few calls as the texture changes allow, blended in the order they came.
class QuadBatch {
public:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool ok() const { return program_.ok(); }
    const Texture* white() const { return white_.get(); }

    void Begin(int width, int height);
    // As Begin, for a board in the world: points are in the board's layout pixels, which
    // layoutToClip takes to clip space; the board is hidden where the world is nearer.
    void BeginBoard(int width, int height, const Matrix4& layoutToClip);
    void Rect(const PixelRect& r, Color c, const Texture* texture = nullptr, UvRect uv = {});
    // A convex shape as a fan from its first point; texture coordinates follow the
    // points' place in the rectangle the texture covers.
    void Fan(const std::vector<Vector2>& points, const PixelRect& textureRect, Color c, const Texture* texture,
             UvRect uv = {});
    void Quad(const Vector2 (&corners)[4], Color c);
    void End();

private:
    void Use(const Texture* texture);
    void Push(Vector2 p, float u, float v, Color c);
    void Flush();

    ShaderProgram program_;
    std::unique_ptr<Texture> white_;
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    std::uint64_t context_;
    const Texture* current_ = nullptr;
    std::vector<Vertex> vertices_;
};

} // namespace wt
