/*
 * Exposes the four billboards of level 4 to the type registry and gives the base class their
 * names, remote switches and objects.
 */
#include "Immersive_Level4.h"

namespace wt {

void Immersive_Level4::Describe(TypeBuilder<Immersive_Level4>& t) {
    t.Field("level_4_1", &Immersive_Level4::level_4_1);
    t.Field("level_4_2", &Immersive_Level4::level_4_2);
    t.Field("level_4_3", &Immersive_Level4::level_4_3);
    t.Field("level_4_4", &Immersive_Level4::level_4_4);
}

// A billboard added to the level needs a row here as well as a field in Describe().
std::vector<BillboardSwitches::Placement> Immersive_Level4::Placements() const {
    return {{"level_4_1", &RemoteConfig::level_4_1, level_4_1},
            {"level_4_2", &RemoteConfig::level_4_2, level_4_2},
            {"level_4_3", &RemoteConfig::level_4_3, level_4_3},
            {"level_4_4", &RemoteConfig::level_4_4, level_4_4}};
}

} // namespace wt
