#pragma once

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The billboard switches of level 3's template.
class Immersive_Level3 : public BillboardSwitches {
public:
    Ref<GameObject> level_3_1, level_3_2, level_3_3;

    static void Describe(TypeBuilder<Immersive_Level3>& t);

protected:
    std::vector<Placement> Placements() const override;
};

} // namespace wt
