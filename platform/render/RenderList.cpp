/*
 * Sorts the scenes' active objects into what one camera has to draw. Gather sets up the frustum
 * and empties the lists, Visit walks each object tree with the parent's world matrix, and Add
 * culls each mesh and files it as opaque or see-through. The view and the terrains are kept as
 * plain pointers.
 */
#include "RenderList.h"

#include <algorithm>
#include <cmath>

#include "MeshRenderer.h"
#include "PrimitiveMesh.h"
#include "Terrain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {

void RenderList::Gather(const CameraView& view) {
    view_ = &view;
    frustum_ = Frustum(view.projection * view.view);
    for (auto& list : opaque_) list.clear();
    seeThrough_.clear();
    terrains_.clear();
    SceneManager& scenes = Engine::current().scenes();
    for (Scene* scene : {&scenes.active(), &scenes.dontDestroyOnLoad()})
        for (const auto& root : scene->roots())
            if (root->activeInHierarchy()) Visit(*root, Matrix4::Identity());
    // Blending needs whatever lies behind to be drawn already, so the farthest comes first,
    // measured to the shape's centre.
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });
}

void RenderList::Visit(const GameObject& object, const Matrix4& parentWorld) {
    const Transform& t = object.transform();
    // The parent stands on the left, so a point goes through the object's own transform first.
    const Matrix4 world = parentWorld * Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get()))
            Add(*r, world);
        else if (const auto* terrain = dynamic_cast<const Terrain*>(c.get()))
            terrains_.push_back({terrain, world.column(3)});
    }
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) Visit(*child, world);
}

void RenderList::Add(const MeshRenderer& r, const Matrix4& world) {
    if (r.detail && !view_->quality.detailShapes) return;
    // A number outside the enum would index past the end of opaque_.
    if (static_cast<int>(r.mesh) < 0 || static_cast<int>(r.mesh) >= kPrimitiveCount) return;
    const Vector3 centre = world.column(3);
    // The longest axis keeps the sphere big enough under uneven scale: a box scaled (1, 3, 2) gets
    // 0.8661 * 3, about 2.6.
    const float scale =
        std::max({world.column(0).magnitude(), world.column(1).magnitude(), world.column(2).magnitude()});
    const float radius = PrimitiveMesh::BoundingRadius(r.mesh) * scale;
    const float distance = Vector3::Distance(centre, view_->eye);
    if (distance - radius > view_->fogEnd || !frustum_.Sees(centre, radius)) return;
    // With 800 pixels per unit, radius 0.5 at distance 50 gives 8 pixels, so the mesh is coarse.
    // The lower limit on distance avoids dividing by zero at the eye.
    const float pixels = radius / std::max(distance, 0.01f) * view_->pixelsPerUnit;
    if (pixels < 0.5f) return;
    const Detail detail = pixels < kCoarseBelowPixels ? Coarse : Fine;
    DrawInstance d;
    std::copy(world.m.begin(), world.m.end(), d.model);
    const auto normals = world.NormalMatrix();
    std::copy(normals.begin(), normals.end(), d.normalRows);
    d.color[0] = r.color.r;
    d.color[1] = r.color.g;
    d.color[2] = r.color.b;
    d.color[3] = std::clamp(r.color.a, 0.0f, 1.0f);
    d.unlit = r.unlit ? 1.0f : 0.0f;
    if (d.color[3] <= 0) return;
    if (d.color[3] < 1)
        seeThrough_.push_back({r.mesh, detail, d, distance});
    else
        opaque_[static_cast<int>(r.mesh) * 2 + detail].push_back(d);
}

std::size_t RenderList::shapeCount() const {
    std::size_t n = seeThrough_.size();
    for (const auto& list : opaque_) n += list.size();
    return n;
}

} // namespace wt
