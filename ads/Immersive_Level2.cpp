/*
 * Exposes the four billboards of level 2 to the type registry and hands the base class one row for
 * each: name, remote switch and object.
 */
#include "Immersive_Level2.h"

namespace wt {

void Immersive_Level2::Describe(TypeBuilder<Immersive_Level2>& t) {
    t.Field("level_2_1", &Immersive_Level2::level_2_1);
    t.Field("level_2_2", &Immersive_Level2::level_2_2);
    t.Field("level_2_3", &Immersive_Level2::level_2_3);
    t.Field("level_2_4", &Immersive_Level2::level_2_4);
}

// Name, switch and object must agree within a row, or one billboard would follow another's switch.
std::vector<BillboardSwitches::Placement> Immersive_Level2::Placements() const {
    return {{"level_2_1", &RemoteConfig::level_2_1, level_2_1},
            {"level_2_2", &RemoteConfig::level_2_2, level_2_2},
            {"level_2_3", &RemoteConfig::level_2_3, level_2_3},
            {"level_2_4", &RemoteConfig::level_2_4, level_2_4}};
}

} // namespace wt
