#pragma once

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The billboard switches of level 4's template.
class Immersive_Level4 : public BillboardSwitches {
public:
    Ref<GameObject> level_4_1, level_4_2, level_4_3, level_4_4;

    static void Describe(TypeBuilder<Immersive_Level4>& t);

protected:
    std::vector<Placement> Placements() const override;
};

} // namespace wt
