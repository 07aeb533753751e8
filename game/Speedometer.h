#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Shows the player's jeep's speed in whole km/h, forward or in reverse alike.
class Speedometer : public Component {
public:
    Ref<Text> value;

    static void Describe(TypeBuilder<Speedometer>& t);

    void Update() override;
};

} // namespace wt
