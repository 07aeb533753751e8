#include "Speedometer.h"

#include <cmath>
#include <string>

#include "JeepController.h"

namespace wt {

void Speedometer::Describe(TypeBuilder<Speedometer>& t) { t.Field("value", &Speedometer::value); }

void Speedometer::Update() {
    if (!value) return;
    const JeepController* jeep = JeepController::instance.get();
    const float kmh = jeep && jeep->vehicleController ? std::abs(jeep->vehicleController->speed()) : 0;
    value->text = std::to_string(std::lround(kmh));
}

} // namespace wt
