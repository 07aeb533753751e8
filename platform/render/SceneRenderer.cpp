/*
 * Draws one camera's world with a single shader program. Draw clears to the background, brings the
 * shape meshes to the wanted roundness and gathers the visible items into list_; the terrain and
 * shape passes then read that list. Terrain tiles are drawn range by range with a constant
 * transform, while shapes take theirs from one instance buffer filled anew for each Draw. Solid
 * things go first with depth writing on, then see-through ones blend over them. GL state is set at
 * the start and put back at the end, because boards and UI are drawn in the same context.
 */
#include "SceneRenderer.h"

#include <algorithm>

#include "Gl.h"
#include "GlContextId.h"
#include "PrimitiveMesh.h"
#include "Terrain.h"

namespace wt {
namespace {

// Light is worked out per vertex (the shapes are flat-faced or smooth and small),
// fog per pixel so that long flat faces fade correctly.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in float iUnlit;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec3 vEye;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 n = normalize(vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal)));
    vec4 base = aColor * iColor;
    float sun = max(dot(n, uToLight), 0.0);
    // Sky light from above keeps faces turned from the sun from going flat.
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * sun;
    vColor = vec4(mix(base.rgb * light, base.rgb, iUnlit), base.a);
    vec4 eye = uView * model * vec4(aPosition, 1.0);
    vEye = eye.xyz;
    gl_Position = uProjection * eye;
}
)";

// Fog goes by straight distance from the eye, not by depth, so a thing keeps its fog as the camera
// turns. With fog from 50 to 150, a point 100 away is half fog. uFogEnd must lie above uFogStart
// for the division to work.
const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec3 vEye;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 outColor;
void main() {
    float clear = clamp((uFogEnd - length(vEye)) / (uFogEnd - uFogStart), 0.0, 1.0);
    outColor = vec4(mix(uFogColor, vColor.rgb, clear), vColor.a);
}
)";

// Gives the instance inputs constant values for meshes drawn without an instance buffer; GL uses
// them only where the attribute's array is off. The shader takes the model as four columns, so the
// origin goes in the last. White leaves the vertex colours as they are, and Unlit 0 keeps the
// light on.
void SetIdentityInstance(Vector3 origin) {
    gl::VertexAttrib4f(GpuMesh::Model + 0, 1, 0, 0, 0);
    gl::VertexAttrib4f(GpuMesh::Model + 1, 0, 1, 0, 0);
    gl::VertexAttrib4f(GpuMesh::Model + 2, 0, 0, 1, 0);
    gl::VertexAttrib4f(GpuMesh::Model + 3, origin.x, origin.y, origin.z, 1);
    gl::VertexAttrib4f(GpuMesh::NormalRows + 0, 1, 0, 0, 0);
    gl::VertexAttrib4f(GpuMesh::NormalRows + 1, 0, 1, 0, 0);
    gl::VertexAttrib4f(GpuMesh::NormalRows + 2, 0, 0, 1, 0);
    gl::VertexAttrib4f(GpuMesh::InstanceColor, 1, 1, 1, 1);
    gl::VertexAttrib4f(GpuMesh::Unlit, 0, 0, 0, 0);
}

} // namespace

// The context id is kept so that the destructor can tell whether the buffer's context is still
// there.
SceneRenderer::SceneRenderer() : program_("world", kVertexShader, kFragmentShader), context_(GlContextId::Current()) {
    gl::GenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() {
    // Buffer names count only within their context; in another one the same number could belong to
    // something else.
    if (GlContextId::IsLive(context_)) gl::DeleteBuffers(1, &instanceBuffer_);
}

// Rebuilds all meshes when the roundness changes, which in practice means at the first Draw and
// after a quality change. Coarse meshes get half the segments, cut down to a whole number: 24
// gives 12, and 15 gives 7.
void SceneRenderer::EnsureShapes(int segments) {
    if (segments == shapeSegments_) return;
    shapeSegments_ = segments;
    for (int i = 0; i < kPrimitiveCount; ++i) {
        const auto type = static_cast<PrimitiveType>(i);
        // Each kind has two neighbouring slots, so with Fine 0 and Coarse 1, kind 3 uses slots 6
        // and 7. Shape must work out the same index.
        shapes_[i * 2 + RenderList::Fine] = std::make_unique<GpuMesh>(PrimitiveMesh::Build(type, segments));
        shapes_[i * 2 + RenderList::Coarse] = std::make_unique<GpuMesh>(PrimitiveMesh::Build(type, segments / 2));
    }
}

// Needs EnsureShapes to have run, as the slots are empty until then; Draw sees to that before any
// shape is drawn.
const GpuMesh& SceneRenderer::Shape(PrimitiveType type, RenderList::Detail detail) const {
    return *shapes_[static_cast<int>(type) * 2 + detail];
}

void SceneRenderer::Draw(const CameraView& view, int width, int height) {
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(view.background.r, view.background.g, view.background.b, 1);
    // glClear leaves depth alone while depth writing is off, so it is switched on first.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Comes after the clear, so a program that failed to build still leaves a clean sky instead of
    // old pixels.
    if (!ok()) return;
    EnsureShapes(view.quality.roundSegments);
    // Must run before the passes below, which take their items and the frustum from this list.
    list_.Gather(view);
    lastShapes_ = list_.shapeCount();

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    // Clockwise triangles count as front faces here, the reverse of GL's default, so meshes must
    // be wound that way or culling removes their visible side.
    gl::FrontFace(GL_CW);
    gl::Disable(GL_BLEND);
    UseProgram(view);
    DrawTerrains(view);
    DrawShapes();
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    // Left until the passes are over, when no mesh reference from MeshFor is in use any more.
    terrains_.DropDead();
}

// The matrices are handed over without transposing, so Matrix4 must hold them column by column, as
// GLSL reads them.
void SceneRenderer::UseProgram(const CameraView& v) {
    program_.Use();
    gl::UniformMatrix4fv(program_.Uniform("uView"), 1, GL_FALSE, v.view.m.data());
    gl::UniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, v.projection.m.data());
    gl::Uniform3f(program_.Uniform("uToLight"), v.toLight.x, v.toLight.y, v.toLight.z);
    gl::Uniform3f(program_.Uniform("uLightColor"), v.lightColor.r, v.lightColor.g, v.lightColor.b);
    gl::Uniform3f(program_.Uniform("uAmbient"), v.ambient.r, v.ambient.g, v.ambient.b);
    gl::Uniform3f(program_.Uniform("uFogColor"), v.fogColor.r, v.fogColor.g, v.fogColor.b);
    gl::Uniform1f(program_.Uniform("uFogStart"), v.fogStart);
    gl::Uniform1f(program_.Uniform("uFogEnd"), v.fogEnd);
}

// Draws each terrain tile by tile, leaving out those outside the frustum or wholly past the fog,
// with an index range picked by distance for the rest.
void SceneRenderer::DrawTerrains(const CameraView& view) {
    // Skirts are seen from either side.
    gl::Disable(GL_CULL_FACE);
    const int minLevel = view.quality.terrainDetail;
    for (const RenderList::TerrainItem& item : list_.terrains()) {
        const TerrainMeshCache::Mesh& mesh = terrains_.MeshFor(*item.terrain);
        // Set once per terrain, as all its tiles share one mesh and one origin.
        SetIdentityInstance(item.origin);
        for (const TerrainMeshCache::Tile& tile : mesh.tiles) {
            const Vector3 centre = item.origin + tile.centre;
            if (!list_.frustum().Sees(centre, tile.radius)) continue;
            // Measured to the near side of the tile's bounding sphere: a centre 100 away with
            // radius 30 counts as 70. With the eye inside the sphere the result would be negative,
            // so it stops at 0.
            const float distance = std::max(0.0f, Vector3::Distance(centre, view.eye) - tile.radius);
            // Even the nearest point is past the fog's end here, so the whole tile would be plain
            // fog colour.
            if (distance > view.fogEnd) continue;
            const auto& range = tile.levels[TerrainMeshCache::LevelFor(distance, mesh.tileSize, minLevel)];
            mesh.gpu->DrawRange(range.firstIndex, range.indexCount);
        }
    }
    // Shapes are drawn next and count on culling being on.
    gl::Enable(GL_CULL_FACE);
}

// Puts all instances into one buffer, solid ones by kind and detail, see-through ones after them,
// then draws runs of it. The loop that fills and the loop that draws must go through the lists in
// the same order, or shapes get each other's transforms.
void SceneRenderer::DrawShapes() {
    staging_.clear();
    for (int i = 0; i < kPrimitiveCount; ++i)
        for (RenderList::Detail detail : {RenderList::Fine, RenderList::Coarse}) {
            const auto& list = list_.opaque(static_cast<PrimitiveType>(i), detail);
            staging_.insert(staging_.end(), list.begin(), list.end());
        }
    // See-through instance k lies at this offset plus k: after 8 solid ones, the third is at index
    // 10.
    const std::size_t firstSeeThrough = staging_.size();
    for (const auto& s : list_.seeThrough()) staging_.push_back(s.instance);
    if (staging_.empty()) return;
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Gives the buffer new storage each time, so the driver need not wait for earlier draws that
    // still read the old contents.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(DrawInstance)), staging_.data(),
                   GL_STREAM_DRAW);

    std::size_t first = 0;
    for (int i = 0; i < kPrimitiveCount; ++i)
        for (RenderList::Detail detail : {RenderList::Fine, RenderList::Coarse}) {
            const auto type = static_cast<PrimitiveType>(i);
            const int count = static_cast<int>(list_.opaque(type, detail).size());
            if (count > 0) Shape(type, detail).DrawInstanced(instanceBuffer_, first, count);
            // Moves on past each list, empty ones included: lists of 5, 0 and 3 instances start at
            // 0, 5 and 5.
            first += static_cast<std::size_t>(count);
        }
    if (list_.seeThrough().empty()) return;
    // See-through shapes blend over everything solid and do not hide each other.
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Stays off for the rest of the pass; Draw turns it on again afterwards.
    gl::DepthMask(GL_FALSE);
    // One call per shape keeps the list's order across kinds, which blending depends on; grouping
    // by kind would break it.
    for (std::size_t k = 0; k < list_.seeThrough().size(); ++k) {
        const RenderList::SeeThrough& s = list_.seeThrough()[k];
        Shape(s.type, s.detail).DrawInstanced(instanceBuffer_, firstSeeThrough + k, 1);
    }
}

} // namespace wt
