#pragma once

#include "engine/TypeBuilder.h"

namespace wt {

// One jeep's garage figures, each a bar fill amount from 0 to 1.
struct CarProperties {
    float speed = 0;
    float acceleration = 0;
    float handling = 0;
    float brake = 0;

    static void Describe(TypeBuilder<CarProperties>& t) {
        t.Field("speed", &CarProperties::speed);
        t.Field("acceleration", &CarProperties::acceleration);
        t.Field("handling", &CarProperties::handling);
        t.Field("brake", &CarProperties::brake);
    }
};

} // namespace wt
