#include "RayRegion.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace wt {
namespace {
// Metres around the box also gathered: a ray's own bounds test may round a hair outwards.
constexpr btScalar kSlack = 0.1f;
} // namespace

void RayRegion::Gather(const btCollisionWorld& world, const btVector3& lo, const btVector3& hi) {
    leaves_.clear();
    gathered_ = false;
    const auto* tree = dynamic_cast<const btDbvtBroadphase*>(world.getBroadphase());
    if (!tree) return;
    const btVector3 slack(kSlack, kSlack, kSlack);
    const btDbvtVolume box = btDbvtVolume::FromMM(lo - slack, hi + slack);
    // As btDbvtBroadphase::rayTest: the moving set, then the fixed one, each depth first
    // with the second child taken before the first.
    for (const btDbvt& set : tree->m_sets) {
        if (!set.m_root) continue;
        stack_.assign(1, set.m_root);
        while (!stack_.empty()) {
            const btDbvtNode* node = stack_.back();
            stack_.pop_back();
            if (!Intersect(node->volume, box)) continue;
            if (node->isinternal()) {
                stack_.push_back(node->childs[0]);
                stack_.push_back(node->childs[1]);
            } else {
                leaves_.push_back(node);
            }
        }
    }
    lo_ = lo;
    hi_ = hi;
    gathered_ = true;
}

bool RayRegion::Holds(const btVector3& from, const btVector3& to) const {
    if (!gathered_) return false;
    for (int i = 0; i < 3; ++i)
        if (!(from[i] >= lo_[i] && from[i] <= hi_[i] && to[i] >= lo_[i] && to[i] <= hi_[i])) return false;
    return true;
}

} // namespace wt
