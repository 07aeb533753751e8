/*
 * Waits timeToEnable seconds after each enable and then shows the text; calling ActvateText
 * directly shows it without the wait.
 */
#include "EnableText.h"

#include "engine/GameObject.h"

namespace wt {

void EnableText::Describe(TypeBuilder<EnableText>& t) {
    t.Field("timeToEnable", &EnableText::timeToEnable);
    t.Field("cutSceneText", &EnableText::cutSceneText);
    t.Method("ActvateText", &EnableText::ActvateText);
}

void EnableText::OnEnable() { StartCoroutine(ShowLater()); }

Sequence EnableText::ShowLater() {
    co_await WaitForSeconds(timeToEnable);
    ActvateText();
}

void EnableText::ActvateText() {
    // An unset reference makes this do nothing.
    if (cutSceneText) cutSceneText->SetActive(true);
}

} // namespace wt
