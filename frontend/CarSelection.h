#pragma once

#include <string>
#include <vector>

#include "CarProperties.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// One jeep of the garage; its index in the garage's list is the jeep number.
struct CarSelection {
    using CarProperties = wt::CarProperties;

    std::string carName;
    int carPrice = 0;
    bool isPurchased = false;
    int videoPrice = 0;
    Ref<GameObject> carModel;
    std::vector<CarProperties> carProperties; // only the first entry is shown

    static void Describe(TypeBuilder<CarSelection>& t) {
        t.Field("carName", &CarSelection::carName);
        t.Field("carPrice", &CarSelection::carPrice);
        t.Field("isPurchased", &CarSelection::isPurchased);
        t.Field("videoPrice", &CarSelection::videoPrice);
        t.Field("carModel", &CarSelection::carModel);
        t.Field("carProperties", &CarSelection::carProperties);
    }
};

} // namespace wt
