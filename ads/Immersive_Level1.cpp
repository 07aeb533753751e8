/*
 * Exposes the five billboards of level 1 to the type registry and pairs each with its remote
 * switch. Describe() and Placements() use the same names, so a renamed billboard has to change in
 * both.
 */
#include "Immersive_Level1.h"

namespace wt {

void Immersive_Level1::Describe(TypeBuilder<Immersive_Level1>& t) {
    t.Field("level_1_1", &Immersive_Level1::level_1_1);
    t.Field("level_1_2", &Immersive_Level1::level_1_2);
    t.Field("level_1_3", &Immersive_Level1::level_1_3);
    t.Field("level_1_4", &Immersive_Level1::level_1_4);
    t.Field("level_1_5", &Immersive_Level1::level_1_5);
}

std::vector<BillboardSwitches::Placement> Immersive_Level1::Placements() const {
    // Each row carries the address of its switch, not the value, so building the list reads no
    // setting.
    return {{"level_1_1", &RemoteConfig::level_1_1, level_1_1},
            {"level_1_2", &RemoteConfig::level_1_2, level_1_2},
            {"level_1_3", &RemoteConfig::level_1_3, level_1_3},
            {"level_1_4", &RemoteConfig::level_1_4, level_1_4},
            {"level_1_5", &RemoteConfig::level_1_5, level_1_5}};
}

} // namespace wt
