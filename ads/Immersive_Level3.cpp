/*
 * Exposes the three billboards of level 3 to the type registry and pairs each with the remote
 * switch of the same name for the base class.
 */
#include "Immersive_Level3.h"

namespace wt {

void Immersive_Level3::Describe(TypeBuilder<Immersive_Level3>& t) {
    t.Field("level_3_1", &Immersive_Level3::level_3_1);
    t.Field("level_3_2", &Immersive_Level3::level_3_2);
    t.Field("level_3_3", &Immersive_Level3::level_3_3);
}

std::vector<BillboardSwitches::Placement> Immersive_Level3::Placements() const {
    return {{"level_3_1", &RemoteConfig::level_3_1, level_3_1},
            {"level_3_2", &RemoteConfig::level_3_2, level_3_2},
            {"level_3_3", &RemoteConfig::level_3_3, level_3_3}};
}

} // namespace wt
