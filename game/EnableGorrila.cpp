/*
 * Stages the gorilla scene in two halves: onMainGorrila hides the HUD and shows the gorilla, and a
 * later ActivatePlayer call gives the jeep back and switches off both the gorilla and this object.
 */
#include "EnableGorrila.h"

#include "engine/Debug.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void EnableGorrila::Describe(TypeBuilder<EnableGorrila>& t) {
    t.Field("gorrila", &EnableGorrila::gorrila);
    t.Method("Enable_Gorrila", &EnableGorrila::Enable_Gorrila);
    t.Method("ActivatePlayer", &EnableGorrila::ActivatePlayer);
}

void EnableGorrila::OnEnable() { mainGorrila_ = EventManager::onMainGorrila.Add(this, &EnableGorrila::Enable_Gorrila); }

void EnableGorrila::OnDisable() { mainGorrila_.Reset(); }

void EnableGorrila::Enable_Gorrila() {
    Debug::Log("Story: the big gorilla blocks the track");
    StartCoroutine(WaitForGorrila());
}

Sequence EnableGorrila::WaitForGorrila() {
    story::ShowHud(false);
    SetActive(gorrila, true);
    co_await WaitForSeconds(1);
    // One second in, the event is let go, so later raises don't start the scene again until the
    // component is re-enabled.
    mainGorrila_.Reset();
}

void EnableGorrila::ActivatePlayer() {
    story::GiveJeepBack();
    SetActive(gorrila, false);
    gameObject().SetActive(false);
}

} // namespace wt
