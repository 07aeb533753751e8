#pragma once

namespace wt {

// Anything that keeps Bullet objects inside a PhysicsWorld. Members leave the world
// themselves when they are disabled; a world that ends first (engine teardown) takes
// their objects out and calls WorldGone, after which the member must not reach it.
class WorldMember {
public:
    virtual ~WorldMember() = default;
    virtual void WorldGone() = 0;
};

} // namespace wt
