#pragma once

#include <cstdint>
#include <string_view>

#include "Quaternion.h"
#include "Vector3.h"

namespace wt {

class GameObject;

// Position, rotation and scale of an object, local to its parent. The hierarchy
// itself lives in GameObject; world values are computed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p, Touch(); }
    void SetLocalRotation(Quaternion q) { localRotation_ = q, Touch(); }
    void SetLocalScale(Vector3 s) { localScale_ = s, Touch(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e), Touch(); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // World position and rotation in one walk up the parents.
    void GetPositionAndRotation(Vector3& position, Quaternion& rotation) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees), Touch(); }
    // About one of its own axes: the same turn as the Euler form with the other angles 0, at a third of the cost.
    void Rotate(Vector3 axis, float degrees) {
        localRotation_ = localRotation_ * Quaternion::AngleAxis(degrees, axis), Touch();
    }
    void LookAt(Vector3 target);

    // Marks the local pose (or the parent) changed. Changes of pose bump a clock shared by every
    // transform, so the newest mark along the parent chain tells whether the world pose may have
    // moved since it was last read: a static collider then skips recomputing it.
    void Touch() {
        revision_ = ++clock_;
        if (watchers_ > 0) ++watchedClock_;
    }
    std::uint64_t chainRevision() const;

    // Static colliders count themselves on their own transform and its parents while they are
    // placed, so that a step in which no counted transform changed can leave them all alone.
    void AddWatchers(int count) {
        for (Transform* t = this; t; t = t->parent()) t->watchers_ += count;
    }
    int watchers() const { return watchers_; }
    // Moves whenever a counted transform changes.
    static std::uint64_t watchedClock() { return watchedClock_; }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Position, rotation and lossy scale together, kept from the last call until something
    // along the parents changes: most objects are read many times a frame and move at most once.
    const Pose& WorldPose() const;
    // Brings the kept pose of this transform and its parents up to date; returns the chain's revision.
    std::uint64_t RefreshPose() const;

    static inline std::uint64_t clock_ = 0;
    static inline std::uint64_t watchedClock_ = 0;

    GameObject& owner_;
    std::uint64_t revision_ = ++clock_;
    int watchers_ = 0;                       // placed static colliders here and below
    mutable std::uint64_t poseRevision_ = 0; // the chain revision pose_ was computed at
    mutable std::uint64_t checkedAt_ = 0;    // the clock when pose_ was last found up to date
    mutable Pose pose_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

} // namespace wt
