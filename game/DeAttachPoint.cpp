/*
 * Runs the hand-over cutscene as one coroutine, started by an onFadeIn event heard while the
 * component is enabled. The sequence swaps the scenery and hides the HUD, holds the thank-you for
 * 14 seconds, gives the jeep back, shows the HUD a second later and finally switches its own
 * object off.
 */
#include "DeAttachPoint.h"

#include "engine/Debug.h"

#include "ActiveState.h"
#include "EventManager.h"
#include "GameData.h"
#include "GameManager.h"
#include "JeepController.h"
#include "UIManager.h"
#include "engine/PlayerPrefs.h"

namespace wt {

void DeAttachPoint::Describe(TypeBuilder<DeAttachPoint>& t) {
    t.Field("FinishPoint", &DeAttachPoint::FinishPoint);
    t.Field("girlJeep", &DeAttachPoint::girlJeep);
    t.Field("GirlAtStaArea", &DeAttachPoint::GirlAtStaArea);
    t.Field("thankYou", &DeAttachPoint::thankYou);
    t.Field("checkPointsAfterStayArea", &DeAttachPoint::checkPointsAfterStayArea);
    t.Method("Start_DeAttachPointCutScene", &DeAttachPoint::Start_DeAttachPointCutScene);
}

void DeAttachPoint::OnEnable() {
    fadeIn_ = EventManager::onFadeIn.Add(this, &DeAttachPoint::Start_DeAttachPointCutScene);
}

// Fades raised while the point is disabled go unanswered; the next OnEnable subscribes again.
void DeAttachPoint::OnDisable() { fadeIn_.Reset(); }

void DeAttachPoint::Start_DeAttachPointCutScene() {
    Debug::Log("Story: the girl is dropped off");
    StartCoroutine(DropOff());
}

Sequence DeAttachPoint::DropOff() {
    JeepController* jeep = JeepController::instance.get();
    SetActive(thankYou, true);
    if (jeep) SetActive(jeep->tochainObject, false);
    if (GameManager* game = GameManager::instance.get(); game && game->vehicleCamera)
        game->vehicleCamera->SetDistance(kCameraDistance);
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->playerUI, false);
    SetActive(FinishPoint, false);
    SetActive(girlJeep, true);
    SetActive(GirlAtStaArea, true);
    co_await WaitForSeconds(kThankYouSeconds);

    SetActive(thankYou, false);
    // Looked up again because the jeep may have gone during the wait, which would leave the
    // earlier pointer dangling.
    if ((jeep = JeepController::instance.get()) && jeep->vehicleController) {
        jeep->vehicleController->SetCanControl(true);
        jeep->vehicleController->StartEngine();
    }
    SetActive(checkPointsAfterStayArea, true);
    co_await WaitForSeconds(kHudDelay);

    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->playerUI, true);
    // Written only after both waits, 15 seconds in all, so a sequence cut short before this leaves
    // the tow flag as it was.
    PlayerPrefs::SetInt(GameData::kHelpKey, 0);
    fadeIn_.Reset();
    gameObject().SetActive(false);
}

} // namespace wt
