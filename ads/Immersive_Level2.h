#pragma once

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The billboard switches of level 2's template.
class Immersive_Level2 : public BillboardSwitches {
public:
    Ref<GameObject> level_2_1, level_2_2, level_2_3, level_2_4;

    static void Describe(TypeBuilder<Immersive_Level2>& t);

protected:
    std::vector<Placement> Placements() const override;
};

} // namespace wt
