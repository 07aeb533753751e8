/*
 * Writes the jeep's speed to the text every frame, as 0 while there is no jeep or vehicle
 * controller.
 */
#include "Speedometer.h"

#include <cmath>
#include <string>

#include "JeepController.h"

namespace wt {

void Speedometer::Describe(TypeBuilder<Speedometer>& t) {
    t.Field("value", &Speedometer::value);
    t.Field("unit", &Speedometer::unit);
}

void Speedometer::Update() {
    if (!value) return;
    const JeepController* jeep = JeepController::instance.get();
    const float kmh = jeep && jeep->vehicleController ? jeep->vehicleController->speed() : 0;
    value->text = std::to_string(std::lround(std::abs(kmh)));
    // At -0.6 the digits round to 1 without REVERSE; at -5.4 they read 5 with it.
    if (unit) unit->text = kmh < -kReverseKmh ? "km/h  REVERSE" : "km/h";
}

} // namespace wt
