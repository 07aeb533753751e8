#pragma once

namespace wt::collision {

// Bullet filter bits. Trigger volumes have a group of their own so that wheel rays
// and queries can leave them out; every solid mask includes kQuery so rays hit it.
inline constexpr int kDynamic = 1 << 0;
inline constexpr int kStatic = 1 << 1;
inline constexpr int kKinematic = 1 << 2;
inline constexpr int kTrigger = 1 << 4;
inline constexpr int kQuery = 1 << 6;

inline constexpr int kSolids = kDynamic | kStatic | kKinematic;

inline constexpr int kDynamicMask = kSolids | kTrigger | kQuery;
inline constexpr int kStaticMask = kDynamic | kQuery;
inline constexpr int kKinematicMask = kDynamic | kTrigger | kQuery;
// Triggers notice moving bodies only: not the scenery, not each other.
inline constexpr int kTriggerMask = kDynamic | kKinematic | kQuery;

} // namespace wt::collision

namespace wt::collision {

// What a Bullet object's user pointer is, kept in its user index.
inline constexpr int kColliderObject = 1; // a standalone Collider
inline constexpr int kBodyObject = 2;     // a Rigidbody

} // namespace wt::collision
