/*
 * Takes one level from spawn to hand-over in a single coroutine, SpawnPlayer, which Start
 * launches. It builds the level, then the jeep, and waits on two flags, isLevelStarted and
 * isEngineStarted, which LevelStart and OnEngineStart set when the events subscribed to in
 * OnEnable are raised. The run is left by showing a loading screen, and NextLevel stores the new
 * level index before it does so. The UI, audio and jeep singletons are tested for null at each
 * use, so a missing one skips just its own step.
 */
#include "GameManager.h"

#include "ActiveState.h"
#include "AudioManager.h"
#include "EventManager.h"
#include "GameData.h"
#include "JeepController.h"
#include "UIManager.h"
#include "AdHooks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "vehicle/ActiveVehicleRegistry.h"
#include "vehicle/ControlModeSelector.h"

namespace wt {
namespace {
std::string LevelTemplate(int level) { return "Levels/Level_" + std::to_string(level); }
std::string JeepTemplate(int car) { return "Jeep/Jeep_" + std::to_string(car); }
} // namespace

// The strings are the names under which content reaches these members, so renaming a C++ member
// must leave its string as it is.
void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("vehicleCamera", &GameManager::vehicleCamera);
    t.Field("playerSpawnPoints", &GameManager::playerSpawnPoints);
    t.Field("currentPlayer", &GameManager::currentPlayer);
    t.Field("isEngineUpgrade", &GameManager::isEngineUpgrade);
    t.Field("isEngineStarted", &GameManager::isEngineStarted);
    t.Field("playerRespawnPoint", &GameManager::playerRespawnPoint);
    t.Field("isLevelStarted", &GameManager::isLevelStarted);
    t.Field("isTesting", &GameManager::isTesting);
    t.Field("testLevel", &GameManager::testLevel);
    t.Method("EngineStart", &GameManager::EngineStart);
    t.Method("OnEngineStart", &GameManager::OnEngineStart);
    t.Method("LevelStart", &GameManager::LevelStart);
    t.Method("UpgradeJeepEngine", &GameManager::UpgradeJeepEngine);
    t.Method("Play_Music", &GameManager::Play_Music);
    t.Method("RestartGame", &GameManager::RestartGame);
    t.Method("NextLevel", &GameManager::NextLevel);
    t.Method("MainMenu", &GameManager::MainMenu);
    t.Method("ResetCar", &GameManager::ResetCar);
    t.Method("ResetJeep", &GameManager::ResetJeep);
    t.Method("EngineStart_AD", &GameManager::EngineStart_AD);
    t.Method("NextLevel_RewardedAD", &GameManager::NextLevel_RewardedAD);
    t.Method("OnHome_Restart_AD", &GameManager::OnHome_Restart_AD);
    t.Method("CustomEvent", &GameManager::CustomEvent);
}

void GameManager::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace it while it is set.
    if (!instance) instance = this;
    if (AudioManager* audio = AudioManager::instance.get()) audio->StopMusic();
    // The saved control mode drives, even when no settings screen has opened since launch.
    const int control = GameData::CurrentControl();
    // The stored number is cast straight to the enum, so the range test comes first: 0 to 3 are
    // applied, and a value such as -1 or 4 leaves the control mode as it was.
    if (control >= 0 && control <= 3) ControlModeSelector::Apply(static_cast<ControlMode>(control));
}

// Both subscriptions last as long as the component is enabled: OnDisable resets them, and enabling
// it again makes new ones.
void GameManager::OnEnable() {
    engineStart_ = EventManager::onEngineStart.Add(this, &GameManager::OnEngineStart);
    levelStart_ = EventManager::onLevelStart.Add(this, &GameManager::LevelStart);
}

void GameManager::OnDisable() {
    engineStart_.Reset();
    levelStart_.Reset();
}

void GameManager::Start() {
    // Stored on purpose: a build shipped in test mode always starts the test level.
    if (isTesting) GameData::CurrentLevelNo(testLevel);
    // The coroutine reads the level number at its start, so a test level has to be stored before
    // this line.
    StartCoroutine(SpawnPlayer());
}

GameObject* GameManager::SpawnPointOf(int level) const {
    // The size is cast to int so that both comparisons are signed. With five points in the list,
    // levels 0 to 4 pass, while -1 and 5 give null.
    if (level < 0 || level >= static_cast<int>(playerSpawnPoints.size())) return nullptr;
    return playerSpawnPoints[level].get();
}

void GameManager::PrefetchLevel(int level, int car) {
    Resources::Prefetch(LevelTemplate(level));
    Resources::Prefetch(JeepTemplate(car));
}

void GameManager::PrefetchAfterCompleting() {
    // The next level's template is asked for by the Next button and the menu's mode selection:
    // read now, its long parse would stand in front of the scenes the next frames load.
    if (const UIManager* ui = UIManager::instance.get())
        for (GameObject* screen : {ui->loadingMenu.get(), ui->loadingGamePlay.get()}) ReadAheadSceneOf(screen);
}

void GameManager::ReadAheadSceneOf(GameObject* loadingScreen) {
    // The loading screens are the front end's: reached through the registry by name.
    Component* loading = loadingScreen ? loadingScreen->GetComponent("Splash") : nullptr;
    // The method is looked up before the call, so a loading component that offers no ReadAhead is
    // passed over. A null screen ends here too, which lets callers hand over unset references.
    if (loading && Registry::FindMethod(*loading, "ReadAhead")) Registry::Call(*loading, "ReadAhead", {}, nullptr);
}

void GameManager::PrefetchFurthestUnlocked() { PrefetchLevel(GameData::UnlockLevel(), GameData::CurrentCarNo()); }

bool GameManager::SpawnLevel(int level) {
    auto levelTemplate = Resources::Load(LevelTemplate(level));
    return levelTemplate && Instantiate(*levelTemplate);
}

// Puts the jeep at the level's spawn point and connects it to the camera and the active vehicle
// registry. False means that SpawnPlayer must end the run. currentPlayer is set before the
// controller is checked, so it can refer to a jeep even when the result is false.
bool GameManager::SpawnJeep(int level, int car) {
    GameObject* spawn = SpawnPointOf(level);
    if (!spawn) {
        Debug::LogError("GameManager: no spawn point for level " + std::to_string(level));
        return false;
    }
    auto jeepTemplate = Resources::Load(JeepTemplate(car));
    GameObject* jeep = jeepTemplate
                           ? Instantiate(*jeepTemplate, spawn->transform().position(), spawn->transform().rotation())
                           : nullptr;
    if (!jeep) return false;
    currentPlayer = jeep;
    vehicleController = jeep->GetComponent<VehicleController>();
    if (!vehicleController) {
        Debug::LogError("GameManager: the jeep template Jeep/Jeep_" + std::to_string(car) +
                        " has no VehicleController");
        return false;
    }
    if (vehicleCamera) {
        vehicleCamera->SetTarget(vehicleController.get());
        // The tow object stays inactive until a rescue attaches it; the camera frames it while it is shown.
        JeepController* controls = jeep->GetComponent<JeepController>();
        // A jeep without JeepController passes null here, which replaces any trailer set before.
        vehicleCamera->SetTrailer(controls ? controls->tochainObject.get() : nullptr);
    }
    ActiveVehicleRegistry::RegisterPlayerVehicle(vehicleController.get());
    return true;
}

Sequence GameManager::SpawnPlayer() {
    // Car and level are read once, before the first wait, so one run uses the same pair throughout
    // even if GameData changes while it is suspended.
    const int car = GameData::CurrentCarNo();
    const int level = GameData::CurrentLevelNo();
    Debug::Log("CurrentPlayer_" + std::to_string(car));
    PrefetchLevel(level, car); // the jeep is read while the level is built, if not chosen before
    // A content error stops the run here, logged, instead of failing on a missing object.
    if (!SpawnLevel(level)) co_return;
    // The level has been instantiated by now; the jeep follows a second later.
    co_await WaitForSeconds(1);

    if (!SpawnJeep(level, car)) co_return;
    // A level ends in the menu, and the next level follows: both are read while this one plays,
    // not in the busy moments between the scenes that lead there.
    if (const UIManager* ui = UIManager::instance.get()) ReadAheadSceneOf(ui->loadingMenu.get());
    // With kLastLevel at 4, level 3 prefetches level 4, and level 4 prefetches nothing because no
    // level follows it.
    if (level < kLastLevel) PrefetchLevel(level + 1, car);
    // The flag stays set once raised, so a level start that arrives before this point is not lost
    // and the wait simply ends.
    co_await WaitUntil([this] { return isLevelStarted; });

    if (auto* jeep = currentPlayer ? currentPlayer->GetComponent<JeepController>() : nullptr)
        jeep->ShowJeepCharacters();
    co_await WaitForSeconds(1);

    UIManager* ui = UIManager::instance.get();
    if (ui) SetActive(ui->startEngineButton, true);
    co_await WaitUntil([this] { return isEngineStarted; });

    // Control is given only after the engine has started. Before that, OnEngineStart has already
    // played the sound and started the vehicle's engine.
    if (vehicleController) vehicleController->SetCanControl(true);
    // The UI pointer is fetched again because the wait above can last many frames, and the one
    // read before it may no longer hold.
    if ((ui = UIManager::instance.get())) {
        SetActive(ui->startEngineButton, false);
        SetActive(ui->playerUI, true);
    }
    Play_Music();
}

// The button only raises the event. This manager reacts through its own subscription, along with
// any other listener, so the flag is not set here directly.
void GameManager::EngineStart() { EventManager::Raise(EventManager::onEngineStart); }

void GameManager::OnEngineStart() {
    isEngineStarted = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_EngineStart();
    if (vehicleController) vehicleController->StartEngine();
    EngineStart_AD();
}

void GameManager::LevelStart() { isLevelStarted = true; }

void GameManager::UpgradeJeepEngine() {
    // Each call flips the state, and the panel and the jeep are both given the same new value.
    isEngineUpgrade = !isEngineUpgrade;
    if (UIManager* ui = UIManager::instance.get()) ui->Update_UpgradeEngineUI(isEngineUpgrade);
    if (JeepController* jeep = JeepController::instance.get()) jeep->UpgradeEngine(isEngineUpgrade);
}

void GameManager::Play_Music() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMusicClip();
}

// A screen counts only while it is active in the hierarchy, so one that is switched on under an
// inactive parent does not block the buttons.
bool GameManager::LoadingShown() {
    const UIManager* ui = UIManager::instance.get();
    return ui && ((ui->loadingGamePlay && ui->loadingGamePlay->activeInHierarchy()) ||
                  (ui->loadingMenu && ui->loadingMenu->activeInHierarchy()));
}

void GameManager::RestartGame() {
    if (LoadingShown()) return;
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->loadingGamePlay, true);
}

void GameManager::NextLevel() {
    if (LoadingShown()) return; // pressed twice, it would skip a level
    const int level = GameData::CurrentLevelNo();
    Debug::Log("Level_" + std::to_string(level));
    // Level indices run from 0 to kLastLevel. The last one has no successor, so the menu follows
    // and the stored level stays unchanged.
    if (level >= kLastLevel) {
        MainMenu();
        return;
    }
    // Stored before the loading screen appears, so that whatever the screen leads to reads the new
    // index.
    GameData::CurrentLevelNo(level + 1);
    PrefetchLevel(level + 1, GameData::CurrentCarNo());
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->loadingGamePlay, true);
    NextLevel_RewardedAD();
    // The event name counts levels from 1 while the index counts from 0. From index 2, the stored
    // level becomes 3 and the event is Level_4_Play.
    CustomEvent("Level_" + std::to_string(level + 2) + "_Play");
}

void GameManager::MainMenu() {
    if (LoadingShown()) return;
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->loadingMenu, true);
}

void GameManager::StartJeepReset() {
    // The reset coroutine is started on the jeep, not on this manager, so it runs as the jeep's
    // own.
    if (JeepController* jeep = JeepController::instance.get()) jeep->StartCoroutine(jeep->WaitForResetJeep());
}

void GameManager::ResetCar() {
    ResetCar_AD();
    StartJeepReset();
}

void GameManager::ResetJeep() {
    ResetJeep_AfterClose();
    StartJeepReset();
}

void GameManager::EngineStart_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_start_engine, "Inter_start_engine"); }

void GameManager::NextLevel_RewardedAD() {
    // No effect is registered: this advert grants nothing.
    if (!AdHooks::IsOn(&RemoteConfig::Rewarded_nxt_lvl)) return;
    if (AdService* ads = AdService::Instance()) ads->ShowRewardedVideo("Inter_next_level");
}

void GameManager::OnHome_Restart_AD() {
    AdHooks::Interstitial(&RemoteConfig::Inter_cmplt_pnLhome_restart, "Inter_cmplt_pnLhome_restart");
}

void GameManager::CustomEvent(std::string eventName) { AdHooks::Event(eventName); }

void GameManager::ResetCar_AD() {
    AdService* ads = AdService::Instance();
    // The tests run from left to right, so the service is known to exist before it is asked, and
    // the advert shows only when all of them hold.
    if (ads && ads->IsInterstitialAdAvailable() && ads->Ads_Ready() && AdHooks::IsOn(&RemoteConfig::Inter_redo_btn))
        ads->ShowInterStitial("Inter_redo_btn");
}

void GameManager::ResetJeep_AfterClose() {
    if (!AdService::callAfterInterstitial.Contains(this, &GameManager::ResetJeep))
        AdService::callAfterInterstitial.Add(this, &GameManager::ResetJeep);
}

} // namespace wt
