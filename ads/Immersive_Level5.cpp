/*
 * Exposes the three billboards of level 5 to the type registry and pairs each with the remote
 * switch of the same name for the base class.
 */
#include "Immersive_Level5.h"

namespace wt {

void Immersive_Level5::Describe(TypeBuilder<Immersive_Level5>& t) {
    t.Field("level_5_1", &Immersive_Level5::level_5_1);
    t.Field("level_5_2", &Immersive_Level5::level_5_2);
    t.Field("level_5_3", &Immersive_Level5::level_5_3);
}

std::vector<BillboardSwitches::Placement> Immersive_Level5::Placements() const {
    return {{"level_5_1", &RemoteConfig::level_5_1, level_5_1},
            {"level_5_2", &RemoteConfig::level_5_2, level_5_2},
            {"level_5_3", &RemoteConfig::level_5_3, level_5_3}};
}

} // namespace wt
