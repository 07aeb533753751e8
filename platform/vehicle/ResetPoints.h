#pragma once

namespace wt {

class Transform;

// Where a forced reset may put a vehicle: the last respawn point (a checkpoint), and
// the level's spawn point for when there is none. The game supplies them.
struct ResetPoints {
    const Transform* respawn = nullptr;
    const Transform* spawn = nullptr;
};

} // namespace wt
