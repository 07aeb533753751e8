#pragma once

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The billboard switches of level 5's template.
class Immersive_Level5 : public BillboardSwitches {
public:
    Ref<GameObject> level_5_1, level_5_2, level_5_3;

    static void Describe(TypeBuilder<Immersive_Level5>& t);

protected:
    std::vector<Placement> Placements() const override;
};

} // namespace wt
