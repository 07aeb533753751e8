#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Shows the player's jeep's speed in whole km/h; the unit line says when the jeep is
// backing, since the digits alone read the same both ways.
class Speedometer : public Component {
public:
    Ref<Text> value;
    Ref<Text> unit;
    static constexpr float kReverseKmh = 1; // slower than this backwards still reads "km/h"

    static void Describe(TypeBuilder<Speedometer>& t);

    void Update() override;
};

} // namespace wt
