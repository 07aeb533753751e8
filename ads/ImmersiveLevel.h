#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BillboardSwitches.h"
#include "engine/TypeBuilder.h"

namespace wt {

// One billboard field of a level template; a base of its own so that each billboard is a
// member the type registry can name.
template <int Index>
struct BillboardSlot {
    Ref<GameObject> billboard;
};

template <int Level, class Indices>
class ImmersiveLevelOf;

// The billboard switches of level Level's template: the fields level_<Level>_1 to
// level_<Level>_<count>, each shown or hidden by the remote switch of its name.
template <int Level, int... Index>
class ImmersiveLevelOf<Level, std::integer_sequence<int, Index...>> : public BillboardSwitches,
                                                                      public BillboardSlot<Index>... {
public:
    // The billboard numbered from 1, as in its field's name.
    template <int Number>
    Ref<GameObject>& Billboard() {
        return BillboardSlot<Number - 1>::billboard;
    }

    static void Describe(TypeBuilder<ImmersiveLevelOf>& t) {
        (t.Field(FieldName(Index), &BillboardSlot<Index>::billboard), ...);
    }

protected:
    std::vector<Placement> Placements() const override {
        return {Placement{FieldName(Index), BillboardSlot<Index>::billboard}...};
    }

private:
    static std::string FieldName(int index) {
        return "level_" + std::to_string(Level) + "_" + std::to_string(index + 1);
    }
};

template <int Level, int Count>
using ImmersiveLevel = ImmersiveLevelOf<Level, std::make_integer_sequence<int, Count>>;

using Immersive_Level1 = ImmersiveLevel<1, 5>;
using Immersive_Level2 = ImmersiveLevel<2, 4>;
using Immersive_Level3 = ImmersiveLevel<3, 3>;
using Immersive_Level4 = ImmersiveLevel<4, 4>;
using Immersive_Level5 = ImmersiveLevel<5, 3>;

} // namespace wt
