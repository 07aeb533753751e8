/*
 * Adds up the time the jeep spends stalled and shows the tip once that reaches stallSeconds; a
 * single frame that fails the test starts the count again from 0.
 */
#include "StallHint.h"

#include "JeepController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace wt {

void StallHint::Describe(TypeBuilder<StallHint>& t) {
    t.Field("stallSeconds", &StallHint::stallSeconds);
    t.Field("repeatSeconds", &StallHint::repeatSeconds);
}

void StallHint::Start() { jeep_ = GetComponent<JeepController>(); }

// Dereferences jeep_ and its controller, so Update tests both first. Rolling backwards counts as
// stalled, its speed being below the limit.
bool StallHint::Stalled() const {
    const VehicleController& v = *jeep_->vehicleController;
    return v.driveType == VehicleController::kRearWheelDrive && Input::GetAxis("Vertical") > kThrottleHeld &&
           v.speed() < kStallKmh && transform().forward().y > kUphill;
}

void StallHint::Update() {
    if (!jeep_ || !jeep_->vehicleController || !jeep_->PlayerDriving() || !Stalled()) {
        stalled_ = 0;
        return;
    }
    stalled_ += Time::deltaTime();
    // stalled_ is not cleared after a tip, so an unbroken stall brings the next one after
    // repeatSeconds.
    if (stalled_ < stallSeconds || Time::time() - shownAt_ < repeatSeconds) return;
    shownAt_ = Time::time();
    Debug::Log("Jeep: stalled on a climb in 2x, showing the 2x/4x tip");
    jeep_->Show4xGearsPopup();
}

} // namespace wt
