/*
 * Derives world position, rotation and scale from local values through the parent chain and keeps
 * the result until something changes. World setters convert into the parent's space, store the
 * local value and call Touch, which moves a clock shared by all transforms. World getters go
 * through WorldPose, which compares that clock first and walks the parents only when it has moved.
 * Hierarchy calls are passed on to the owning GameObject.
 */
#include "Transform.h"

#include <algorithm>

#include "GameObject.h"

namespace wt {
namespace {
// An axis scaled to 0 gives 0 instead of infinity: (2, 0, 1) becomes (0.5, 0, 1), so
// InverseTransformPoint puts a flattened axis at 0.
Vector3 Inverse(Vector3 s) {
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
} // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& c = owner_.children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[index]->transform();
}

// Takes one name off the path per round. An empty path returns this transform itself, and a name
// that is not found returns null.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = &owner_;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        GameObject* next = at->FindChild(path.substr(0, slash));
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(&at->transform());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

const Transform::Pose& Transform::WorldPose() const {
    // No transform anywhere changed since this pose was last brought up to date: it stands.
    if (checkedAt_ != clock_) {
        RefreshPose();
        checkedAt_ = clock_;
    }
    return pose_;
}

// Revisions come from one rising clock, so the maximum along the chain marks the newest change.
// With a pose kept from revision 5 and a parent touched at 7, the chain is 7 and the pose is
// rebuilt. The parent is refreshed first because its pose_ is read directly below.
std::uint64_t Transform::RefreshPose() const {
    const Transform* p = parent();
    const std::uint64_t chain = p ? std::max(p->RefreshPose(), revision_) : revision_;
    if (chain == poseRevision_) return chain;
    if (p) {
        const Pose& up = p->pose_;
        pose_ = {up.position + up.rotation * Vector3::Scale(up.scale, localPosition_), up.rotation * localRotation_,
                 Vector3::Scale(up.scale, localScale_)};
    } else {
        pose_ = {localPosition_, localRotation_, localScale_};
    }
    poseRevision_ = chain;
    return chain;
}

Vector3 Transform::position() const { return WorldPose().position; }

void Transform::GetPositionAndRotation(Vector3& position, Quaternion& rotation) const {
    const Pose& pose = WorldPose();
    position = pose.position;
    rotation = pose.rotation;
}

Quaternion Transform::rotation() const { return WorldPose().rotation; }

Vector3 Transform::lossyScale() const { return WorldPose().scale; }

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation_ = p ? p->rotation().inverse() * world : world;
    Touch();
}

std::uint64_t Transform::chainRevision() const {
    std::uint64_t newest = revision_;
    for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->revision_);
    return newest;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * Vector3::Scale(pose.scale, local);
}

// Undoes TransformPoint in the opposite order: position, then rotation, then scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Pose& pose = WorldPose();
    return Vector3::Scale(Inverse(pose.scale), pose.rotation.inverse() * (world - pose.position));
}

void Transform::LookAt(Vector3 target) { SetRotation(Quaternion::LookRotation(target - position())); }

} // namespace wt
