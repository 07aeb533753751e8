/*
 * Turns trigger volumes into game reactions: OnTriggerEnter looks up the volume's tag in
 * TriggerTable and runs that row's handler with the volume. Handlers that stop the jeep do so
 * before they start a fade, call a script on the volume or raise an event, so what follows finds
 * it already stopped. The reset runs separately as a coroutine and depends on the respawn point
 * that CollectCheckpoint stores in GameManager, read back through the callback set in Start.
 * PlayerDriving changes nothing and sums up control, engine, reset and screen state for callers.
 */
#include "JeepController.h"

#include <array>
#include <string>

#include "ActiveState.h"
#include "AudioManager.h"
#include "EnableCheckpoint.h"
#include "EnableText.h"
#include "EventManager.h"
#include "GameData.h"
#include "GameManager.h"
#include "UIManager.h"
#include "engine/ContentError.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "physics/Collider.h"
#include "vehicle/ActiveVehicleRegistry.h"

namespace wt {
namespace {
void Play(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Play();
}
// A missing key reads as 0, which counts as not towing.
bool Towing() { return PlayerPrefs::GetInt(GameData::kHelpKey, 0) == 1; }
} // namespace

void JeepController::Describe(TypeBuilder<JeepController>& t) {
    t.Field("vehicleController", &JeepController::vehicleController);
    t.Field("checkPointCollect", &JeepController::checkPointCollect);
    t.Field("CointCollect", &JeepController::CointCollect);
    t.Field("tochainObject", &JeepController::tochainObject);
    t.Field("tochainObjectRigidbody", &JeepController::tochainObjectRigidbody);
    t.Field("jeepCharacters", &JeepController::jeepCharacters);
    t.Method("ResetJeep", &JeepController::ResetJeep);
    t.Method("UpgradeEngine", &JeepController::UpgradeEngine);
    t.Method("Show4xGearsPopup", &JeepController::Show4xGearsPopup);
    t.Method("ReduceSpeed", &JeepController::ReduceSpeed);
    t.Method("HideJeepCharacters", &JeepController::HideJeepCharacters);
    t.Method("ShowJeepCharacters", &JeepController::ShowJeepCharacters);
}

std::span<const JeepController::TriggerAction> JeepController::TriggerTable() {
    // Static, so the returned span stays valid after the call. The count must match the rows: a
    // larger one would leave rows with an empty tag and a null action. A new kind of trigger needs
    // a handler, a row and a higher count.
    static constexpr std::array<TriggerAction, 14> table{{
        {"checkPoint", &JeepController::CollectCheckpoint},
        {"Coins", &JeepController::CollectCoin},
        {"HelpGirl", &JeepController::MeetGirl},
        {"DeAttach", &JeepController::DropOff},
        {"Finish", &JeepController::ReachFinish},
        {"Bander", &JeepController::MeetGorilla},
        {"Gorila", &JeepController::HitGorilla},
        {"SmallBander", &JeepController::PassTextPoint},
        {"4x", &JeepController::Hint4x},
        {"Giraffa", &JeepController::MeetGiraffes},
        {"Army", &JeepController::MeetArmy},
        {"NoFuel", &JeepController::RunOutOfFuel},
        {"Final", &JeepController::ReachFinal},
        {"Memories", &JeepController::ReachMemories},
    }};
    return table;
}

void JeepController::Awake() {
    // The first jeep to wake keeps the slot; another one does not replace it while the reference
    // is set.
    if (!instance) instance = this;
}

void JeepController::Start() {
    // Replaces whatever was assigned to the field with the controller on this same object. Without
    // one, no reset points are registered, and the methods below that use the controller check for
    // null.
    vehicleController = GetComponent<VehicleController>();
    if (!vehicleController) return;
    // A forced reset puts the jeep at the last checkpoint, or else at the level's start.
    vehicleController->SetResetPoints([] {
        // Looked up at each call and not once in Start, so a checkpoint collected later, or a
        // change of level number, is taken into account. Either point stays unset when its object
        // is missing.
        ResetPoints points;
        GameManager* game = GameManager::instance.get();
        if (!game) return points;
        if (GameObject* respawn = game->playerRespawnPoint.get()) points.respawn = &respawn->transform();
        if (GameObject* spawn = game->SpawnPointOf(GameData::CurrentLevelNo())) points.spawn = &spawn->transform();
        return points;
    });
}

void JeepController::OnTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    for (const TriggerAction& row : TriggerTable()) {
        // The first matching row wins and ends the search, so one entry runs at most one action. A
        // volume with an unlisted tag falls through the loop and nothing happens.
        if (!volume.CompareTag(row.tag)) continue;
        (this->*row.action)(volume);
        return;
    }
}

Rigidbody* JeepController::body() const { return vehicleController ? vehicleController->rigidbody() : nullptr; }

void JeepController::StopVehicle() { ActiveVehicleRegistry::StopActiveVehicle(); }

void JeepController::KillEngine() {
    if (vehicleController) vehicleController->KillEngine();
}

// Zeroes the velocity directly, so the jeep does not coast on after its engine is cut. Control
// goes off as well, which makes PlayerDriving false until something turns it on again.
void JeepController::Halt() {
    if (Rigidbody* rb = body()) rb->SetVelocity(Vector3::zero());
    if (vehicleController) vehicleController->SetCanControl(false);
    KillEngine();
}

void JeepController::StartFade() {
    // While this object is active, PlayerDriving returns false.
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->fadeInout, true);
}

void JeepController::CallStoryOperation(GameObject& volume, std::string_view component, std::string_view operation) {
    // The encounter scripts belong to the levels: reached through the registry by name.
    Component* script = volume.GetComponent(component);
    // A missing component or a ContentError from the call is logged with the volume's name, and
    // play goes on. Other exception types are not caught here.
    if (!script) {
        Debug::LogError("Trigger '" + volume.name() + "' (" + volume.tag() + ") has no " + std::string(component));
        return;
    }
    try {
        Registry::Call(*script, operation, nlohmann::json(), nullptr);
    } catch (const ContentError& e) {
        Debug::LogError(std::string("Trigger '") + volume.name() + "': " + e.what());
    }
}

void JeepController::CollectCheckpoint(GameObject& volume) {
    Play(checkPointCollect);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_CheckPoint();
    // The volume itself becomes the respawn point, so its transform decides where a later reset
    // puts the jeep. Deactivating it below does not destroy it, so the position remains usable.
    if (GameManager* game = GameManager::instance.get()) game->playerRespawnPoint = &volume;
    // With an EnableCheckpoint on the volume, that component is triggered instead and the volume
    // is not hidden here.
    if (auto* link = volume.GetComponent<EnableCheckpoint>())
        link->EnableCheckpointTrigger();
    else
        volume.SetActive(false);
}

void JeepController::CollectCoin(GameObject& volume) {
    Play(CointCollect);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_CoinCollect();
    volume.SetActive(false);
}

void JeepController::MeetGirl(GameObject& volume) {
    StopVehicle();
    KillEngine();
    StartFade();
    CallStoryOperation(volume, "HelpGirl", "StartCutScene");
}

void JeepController::DropOff(GameObject&) {
    StopVehicle();
    KillEngine();
    StartFade();
}

void JeepController::ReachFinish(GameObject&) {
    StopVehicle();
    if (vehicleController) vehicleController->SetCanControl(false);
    KillEngine();
    StartFade();
}

void JeepController::MeetGorilla(GameObject&) {
    StopVehicle();
    if (vehicleController) vehicleController->SetCanControl(false);
    KillEngine();
    EventManager::Raise(EventManager::onMainGorrila);
}

void JeepController::HitGorilla(GameObject& volume) { CallStoryOperation(volume, "GorrilaDeath", "Gorilla_Death"); }

void JeepController::PassTextPoint(GameObject& volume) {
    if (auto* text = volume.GetComponent<EnableText>())
        text->SetEnabled(true);
    else
        Debug::LogError("Trigger '" + volume.name() + "' (SmallBander) has no EnableText");
}

void JeepController::Hint4x(GameObject& volume) {
    // Hidden first, so driving through the same spot again does not open the tip a second time.
    volume.SetActive(false);
    Show4xGearsPopup();
}

void JeepController::MeetGiraffes(GameObject&) {
    Halt();
    StopVehicle();
    EventManager::Raise(EventManager::onGiraffaCross);
}

void JeepController::MeetArmy(GameObject&) {
    Halt();
    EventManager::Raise(EventManager::onArmyCross);
}

void JeepController::RunOutOfFuel(GameObject&) {
    // The jeep is not halted here: it keeps its engine and control and can crawl on under the
    // lower limits.
    ReduceSpeed();
    EventManager::Raise(EventManager::onFeulLow);
}

void JeepController::ReachFinal(GameObject&) {
    Halt();
    EventManager::Raise(EventManager::onGameEnd);
}

void JeepController::ReachMemories(GameObject&) {
    Halt();
    EventManager::Raise(EventManager::onMemories);
}

// Returns before the reset is done; the waits run in the coroutine.
void JeepController::ResetJeep() { StartCoroutine(WaitForResetJeep()); }

bool JeepController::PlayerDriving() const {
    const VehicleController* v = vehicleController.get();
    // Only a time scale of exactly 0 counts as paused, so slowed time still counts as driving.
    if (!v || !v->canControl || !v->engineRunning || v->resetPending() || Time::timeScale() == 0) return false;
    const UIManager* ui = UIManager::instance.get();
    auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    // Without a UIManager there is no fade or pause panel to block driving, so the answer is true.
    return !ui || (!shown(ui->fadeInout) && !shown(ui->pausePanel));
}

Sequence JeepController::WaitForResetJeep() {
    // Interpolation smooths drawing between physics poses, so it is off during the jump; otherwise
    // the jeep could be drawn sliding from the old place to the new one. The reset comes after 0.1
    // s, the jeep's interpolation returns at about 0.3 s and the towed body's at about 0.8 s.
    if (Towing() && tochainObjectRigidbody) tochainObjectRigidbody->SetInterpolation(RigidbodyInterpolation::None);
    if (Rigidbody* rb = body()) rb->SetInterpolation(RigidbodyInterpolation::None);
    co_await WaitForSeconds(0.1);
    if (vehicleController) vehicleController->ForceReset();
    co_await WaitForSeconds(0.2);
    if (Rigidbody* rb = body()) rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    co_await WaitForSeconds(0.5);
    if (Towing() && tochainObjectRigidbody)
        tochainObjectRigidbody->SetInterpolation(RigidbodyInterpolation::Interpolate);
}

void JeepController::UpgradeEngine(bool upgrade) {
    if (!vehicleController) return;
    // The three settings change together, and passing false restores the normal set. Torque times
    // final drive goes from 150 x 5 = 750 to 300 x 7 = 2100, or 2.8 times as much. ReduceSpeed
    // writes maxEngineTorque too, so whichever runs last decides it.
    vehicleController->maxEngineTorque = upgrade ? kUpgradedTorque : kNormalTorque;
    vehicleController->finalDriveRatio = upgrade ? kUpgradedRatio : kNormalRatio;
    vehicleController->driveType = upgrade ? VehicleController::kAllWheelDrive : VehicleController::kRearWheelDrive;
}

void JeepController::Show4xGearsPopup() {
    if (UIManager* ui = UIManager::instance.get()) {
        SetActive(ui->_4xHand, true);
        SetActive(ui->_use4xPopup, true);
    }
}

void JeepController::ReduceSpeed() {
    if (vehicleController) {
        // No method of this class raises the speed limit or lowers the drag again.
        vehicleController->maxSpeed = kNoFuelSpeed;
        vehicleController->maxEngineTorque = kNoFuelTorque;
    }
    if (Rigidbody* rb = body()) rb->SetDrag(kNoFuelDrag);
}

void JeepController::HideJeepCharacters() {
    for (const auto& figure : jeepCharacters) SetActive(figure, false);
}

void JeepController::ShowJeepCharacters() {
    for (const auto& figure : jeepCharacters) SetActive(figure, true);
}

} // namespace wt
