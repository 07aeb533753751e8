#pragma once

#include <vector>

#include <LinearMath/btVector3.h>

class btCollisionWorld;
struct btDbvtNode;

namespace wt {

// The broadphase leaves that meet a box, in the order Bullet's ray walk comes to them, so
// that several rays inside the box (a vehicle's wheels) walk the tree once between them
// and each then meets the same objects in the same order as on a walk of its own. It is
// good only while nothing in the world moves: gather, cast, and Clear before a step.
class RayRegion {
public:
    // The leaves around [lo, hi], with room to spare for rounding; a world without Bullet's
    // tree broadphase gathers none and holds no ray.
    void Gather(const btCollisionWorld& world, const btVector3& lo, const btVector3& hi);
    void Clear() { gathered_ = false; }
    // Whether a ray from `from` to `to` lies inside the box gathered.
    bool Holds(const btVector3& from, const btVector3& to) const;
    const std::vector<const btDbvtNode*>& leaves() const { return leaves_; }

private:
    bool gathered_ = false;
    btVector3 lo_{0, 0, 0}, hi_{0, 0, 0};
    std::vector<const btDbvtNode*> leaves_;
    std::vector<const btDbvtNode*> stack_;
};

} // namespace wt
