/*
 * Steers a garage model through the animator's Out flag and hands the menu's next button back once
 * the model has arrived.
 */
#include "JeepSelectionAnim.h"

#include "MenuManager.h"

namespace wt {

void JeepSelectionAnim::Describe(TypeBuilder<JeepSelectionAnim>& t) {
    t.Field("wheel", &JeepSelectionAnim::wheel);
    t.Field("animator", &JeepSelectionAnim::animator);
    t.Method("JeepGoOut", &JeepSelectionAnim::JeepGoOut);
    t.Method("JeepStopIn", &JeepSelectionAnim::JeepStopIn);
    t.Method("HideJeep", &JeepSelectionAnim::HideJeep);
}

// The flag can still be set from the last exit, so it is cleared on activation.
void JeepSelectionAnim::OnEnable() {
    if (animator) animator->SetBool(kOut, false);
}

void JeepSelectionAnim::JeepGoOut() {
    if (animator) animator->SetBool(kOut, true);
    for (const Ref<Animation>& w : wheel)
        if (w) w->Play();
}

void JeepSelectionAnim::JeepStopIn() {
    MenuManager* menu = MenuManager::instance.get();
    // Garage::StepCar locked this button and does not unlock it.
    if (menu && menu->nextJeep) menu->nextJeep->interactable = true;
}

void JeepSelectionAnim::HideJeep() { gameObject().SetActive(false); }

} // namespace wt
