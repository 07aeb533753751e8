#pragma once

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The billboard switches of level 1's template.
class Immersive_Level1 : public BillboardSwitches {
public:
    Ref<GameObject> level_1_1, level_1_2, level_1_3, level_1_4, level_1_5;

    static void Describe(TypeBuilder<Immersive_Level1>& t);

protected:
    std::vector<Placement> Placements() const override;
};

} // namespace wt
