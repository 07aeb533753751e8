/*
 * Plays the out-of-fuel sequence in one coroutine: warning, jeep taken away, HUD hidden, fade,
 * then the jeep's object switched off. The end cutscene is switched on from the fade-in event.
 */
#include "NoFuel.h"

#include "engine/Debug.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void NoFuel::Describe(TypeBuilder<NoFuel>& t) {
    t.Field("completeCutScene", &NoFuel::completeCutScene);
    t.Method("NoFuelMessage", &NoFuel::NoFuelMessage);
    t.Method("OnFadeOut", &NoFuel::OnFadeOut);
}

void NoFuel::OnEnable() { fuelLow_ = EventManager::onFeulLow.Add(this, &NoFuel::NoFuelMessage); }

void NoFuel::OnDisable() { fuelLow_.Reset(); }

void NoFuel::NoFuelMessage() {
    Debug::Log("Story: the fuel tank is empty");
    StartCoroutine(WaitForFeul());
}

Sequence NoFuel::WaitForFeul() {
    UIManager* ui = UIManager::instance.get();
    if (ui && ui->redoButton) ui->redoButton->interactable = false;
    if (ui) SetActive(ui->feulIsLow, true);
    co_await WaitForSeconds(kWarningSeconds);
    // Fetched again because the UIManager may have gone during the 5-second wait.
    if ((ui = UIManager::instance.get())) SetActive(ui->feulIsLow, false);
    story::TakeJeepAway();
    co_await WaitForSeconds(1);
    story::ShowHud(false);
    fadeOut_.Add(EventManager::onFadeIn.Add(this, &NoFuel::OnFadeOut)); // spent: the overlay clears it when done
    story::StartFade();
    // The jeep's object goes off 2 seconds after the fade starts, about 5 + 1 + 2 = 8 seconds
    // after the warning.
    co_await WaitForSeconds(2);
    if (JeepController* jeep = JeepController::instance.get(); jeep && jeep->vehicleController)
        jeep->vehicleController->gameObject().SetActive(false);
}

// Subscribed to onFadeIn despite its name.
void NoFuel::OnFadeOut() { SetActive(completeCutScene, true); }

} // namespace wt
