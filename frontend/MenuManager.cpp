/*
 * Runs the main menu: it switches the screens held in allScreen, shows the balance, locks level
 * buttons and passes presses on to the ad hooks. Start settles the stored jeep, the volume and the
 * opening screen before it fills in labels and locks. Later changes go through CurrentScreen,
 * which brings the garage back to the selected jeep and starts ScreenChange as a coroutine. Scenes
 * that come next are read ahead on the way, so that reading overlaps with the player's choosing.
 * Balance, level and jeep number are kept in GameData, which the garage uses too.
 */
#include "MenuManager.h"

#include "Splash.h"
#include "StoreLinks.h"
#include "game/AdHooks.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/ActiveState.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "motion/TweenRunner.h"

namespace wt {

// Content binds by these strings, so their spelling, UpdatCash and purchaseButtn included, has to
// stay in step with it even if a C++ member is renamed.
void MenuManager::Describe(TypeBuilder<MenuManager>& t) {
    t.Field("allScreen", &MenuManager::allScreen);
    t.Field("allScreenText", &MenuManager::allScreenText);
    t.Field("modeSelectionImmersiveAd", &MenuManager::modeSelectionImmersiveAd);
    t.Field("mainMenuImmersiveAd", &MenuManager::mainMenuImmersiveAd);
    t.Field("earnCash", &MenuManager::earnCash);
    t.Field("showAdScreen", &MenuManager::showAdScreen);
    t.Field("levels", &MenuManager::levels);
    t.Field("coinsAddedAfterVideo", &MenuManager::coinsAddedAfterVideo);
    t.Field("carSpeedFiller", &MenuManager::carSpeedFiller);
    t.Field("carAccelerationFiller", &MenuManager::carAccelerationFiller);
    t.Field("carHandlingFiller", &MenuManager::carHandlingFiller);
    t.Field("carBrakeFiller", &MenuManager::carBrakeFiller);
    t.Field("purchaseButtn", &MenuManager::purchaseButtn);
    t.Field("videoButton", &MenuManager::videoButton);
    t.Field("carSelectedButton", &MenuManager::carSelectedButton);
    t.Field("carNameText", &MenuManager::carNameText);
    t.Field("purchasePriceText", &MenuManager::purchasePriceText);
    t.Field("videoPriceText", &MenuManager::videoPriceText);
    t.Field("totalVideoWatched_forCurrentCar", &MenuManager::totalVideoWatched_forCurrentCar);
    t.Field("nextJeep", &MenuManager::nextJeep);
    t.Field("noCash", &MenuManager::noCash);
    t.Field("carSelection", &MenuManager::carSelection);
    t.Method("CurrentScreen", &MenuManager::CurrentScreen);
    t.Method("UpdatCash", &MenuManager::UpdatCash);
    t.Method("UnlockLevels", &MenuManager::UnlockLevels);
    t.Method("SelectLevel", &MenuManager::SelectLevel);
    t.Method("LoadOverViewScene", &MenuManager::LoadOverViewScene);
    t.Method("PlaySoundClick", &MenuManager::PlaySoundClick);
    t.Method("OpenPrivacy", &MenuManager::OpenPrivacy);
    t.Method("RateNow", &MenuManager::RateNow);
    t.Method("QuitGame", &MenuManager::QuitGame);
    t.Method("ShowAdScreen", &MenuManager::ShowAdScreen);
    t.Method("DayClaimEvent", &MenuManager::DayClaimEvent);
    t.Method("DailyBonus", &MenuManager::DailyBonus);
    t.Method("NextCar", &MenuManager::NextCar);
    t.Method("PrevCar", &MenuManager::PrevCar);
    t.Method("UpdateCar", &MenuManager::UpdateCar);
    t.Method("UpdateSpecs", &MenuManager::UpdateSpecs);
    t.Method("CheckPurchaseOrNot", &MenuManager::CheckPurchaseOrNot);
    t.Method("IsCarPurchased", &MenuManager::IsCarPurchased);
    t.Method("PurchaseCar", &MenuManager::PurchaseCar);
    t.Method("WatchVideoToUnlockCar", &MenuManager::WatchVideoToUnlockCar);
    t.Method("OnWatchVideoComplete", &MenuManager::OnWatchVideoComplete);
    t.Method("WatchVideoToGetCash", &MenuManager::WatchVideoToGetCash);
    t.Method("OnCashVideoComplete", &MenuManager::OnCashVideoComplete);
    t.Method("OnVideoCompleteCoins", &MenuManager::OnVideoCompleteCoins);
    t.Method("SelectCar", &MenuManager::SelectCar);
    t.Method("PlayButton_AD", &MenuManager::PlayButton_AD);
    t.Method("JeepSelect_AD", &MenuManager::JeepSelect_AD);
    t.Method("ModeSelect_AD", &MenuManager::ModeSelect_AD);
    t.Method("ModeSelectBack_AD", &MenuManager::ModeSelectBack_AD);
    t.Method("LevelSelect_AD", &MenuManager::LevelSelect_AD);
    t.Method("LevelSelectBack_AD", &MenuManager::LevelSelectBack_AD);
    t.Method("Setting_AD", &MenuManager::Setting_AD);
    t.Method("OpenAdInspector", &MenuManager::OpenAdInspector);
    t.Method("CustomEvent", &MenuManager::CustomEvent);
}

void MenuManager::Awake() {
    // The first menu keeps the slot; another one does not replace it while instance is still set.
    if (!instance) instance = this;
}

void MenuManager::Start() {
    // Comes first so that later readers of CurrentCarNo get an owned jeep, not one that was merely
    // on show when the last run ended.
    garage_.RestoreSelectedCar();

    AudioListener::SetVolume(GameData::CurrentVolume());
    if (GameData::AfterOverView() == 1) {
        // The flag is used up here, so it opens the level selection once and the next start takes
        // the other branch.
        GameData::AfterOverView(0);
        StartCoroutine(ScreenChange(kLevelSelectionScreen));
    } else {
        // No screen is switched in this branch; the scene's own active screens stand. ScreenChange
        // does its own reading ahead, so only this path has to ask for it.
        ReadAheadOnTheWayTo(kMainScreen);
    }
    UpdatCash();
    MenuSetup_AD();
    garage_.SetUp();
    UnlockLevels();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMenuMusic();
}

// --- screens ---

void MenuManager::CurrentScreen(int index) {
    PlaySoundClick();
    // Done before the coroutine starts, so a jeep that was only being looked at is no longer the
    // stored one when the new screen appears.
    garage_.ReturnToSelectedCar();
    StartCoroutine(ScreenChange(index));
}

Sequence MenuManager::ScreenChange(int index) {
    // Placed before the ad screen's wait so that the reading can use that time. The index is not
    // yet checked here, but it is only compared with the screen constants.
    ReadAheadOnTheWayTo(index);
    if (showAdScreen) {
        if (kAdScreen < static_cast<int>(allScreen.size())) SetActive(allScreen[kAdScreen], true);
        co_await WaitForSeconds(kAdScreenSeconds);
        // Cleared after the wait, so the ad screen comes up once for each time the flag is set.
        showAdScreen = false;
    }
    // Checked before the loop below, which would otherwise match no index and switch off every
    // screen.
    if (index < 0 || index >= static_cast<int>(allScreen.size())) {
        Debug::LogError("MenuManager: there is no screen " + std::to_string(index));
        co_return;
    }
    // Visits the whole list, so the ad screen raised above is hidden again along with the screen
    // being left.
    for (std::size_t i = 0; i < allScreen.size(); ++i) SetActive(allScreen[i], static_cast<int>(i) == index);
    // From these two screens a level is close, so its data is requested before the player has
    // picked one.
    if (index == kModeSelectionScreen || index == kLevelSelectionScreen) GameManager::PrefetchFurthestUnlocked();
}

// On the way to the cutscene or a level: what comes next is read while the player chooses.
void MenuManager::ReadAheadOnTheWayTo(int screen) const {
    // From the main screen every way into a level leads through the cutscene.
    if (screen == kMainScreen || screen == kModeSelectionScreen) ReadAheadSceneOf(kOverViewScreen);
    // The cutscene is not the next step from here, so the scene behind the gameplay loading screen
    // is read instead.
    if (screen == kLevelSelectionScreen) ReadAheadSceneOf(kLoadingGameplayScreen);
    // The cutscene is short and ends in the menu again: kept through its activation.
    if (const Scene* menu = gameObject().scene(); menu && screen == kOverViewScreen)
        SceneManager::ReadAhead(menu->name(), 2);
}

void MenuManager::ReadAheadSceneOf(int loadingScreen) const {
    // Testing the upper bound is enough for the fixed screen constants passed in; a menu with
    // fewer screens reads nothing ahead.
    if (loadingScreen < static_cast<int>(allScreen.size())) Splash::ReadAheadSceneOf(allScreen[loadingScreen].get());
}

void MenuManager::UpdatCash() {
    const int cash = GameData::TotalCash();
    // Only the label is floored: a balance of -50 shows as "0" while the stored number stays as it
    // is.
    const std::string shown = cash > 0 ? std::to_string(cash) : "0";
    for (const Ref<Text>& label : allScreenText)
        if (label) label->SetText(shown);
}

void MenuManager::UnlockLevels() {
    const int unlocked = GameData::UnlockLevel();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GameObject* level = levels[i].get();
        if (!level) continue;
        // UnlockLevel is the highest open index, not a count: with 2 stored, levels 0, 1 and 2 are
        // open and level 3 is the first locked one.
        const bool locked = static_cast<int>(i) > unlocked;
        if (Button* b = level->GetComponent<Button>()) b->interactable = !locked;
        // The first child acts as the lock mark, active exactly while the level is locked. Putting
        // another child in front of it would make that one appear and vanish instead.
        if (!level->children().empty()) level->children().front()->SetActive(locked);
    }
}

void MenuManager::SelectLevel(int levelNo) {
    GameData::CurrentLevelNo(levelNo);
    // Selecting a level only stores its number and starts the prefetch for it with the stored
    // jeep; the screen change is a separate call.
    GameManager::PrefetchLevel(levelNo, GameData::CurrentCarNo());
    // Level numbers start at 0 but the event counts from 1, so levelNo 0 reports Level_1_Play.
    CustomEvent("Level_" + std::to_string(levelNo + 1) + "_Play");
}

// Going through CurrentScreen also brings the click sound and the garage's return to the selected
// jeep.
void MenuManager::LoadOverViewScene() { CurrentScreen(kOverViewScreen); }

void MenuManager::PlaySoundClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayButtonClick();
}

void MenuManager::OpenPrivacy() {
    PlaySoundClick();
    Application::OpenURL(StoreLinks::privacyPolicyLink);
}

void MenuManager::RateNow() {
    PlaySoundClick();
    Application::OpenURL(StoreLinks::StorePage());
    CustomEvent("Rate_Us_Clk");
}

void MenuManager::QuitGame() { Application::Quit(); }

void MenuManager::ShowAdScreen() {}
void MenuManager::DayClaimEvent(std::string) {}
void MenuManager::DailyBonus() {}

// --- hooks ---

void MenuManager::PlayButton_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_start, "Inter_start"); }
// These interstitial hooks pair a RemoteConfig switch with a placement string of the same
// spelling; keep the two in step when renaming.
void MenuManager::JeepSelect_AD() {
    AdHooks::Interstitial(&RemoteConfig::Inter_jeep_selection, "Inter_jeep_selection");
}
void MenuManager::ModeSelect_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_mod_slct, "Inter_mod_slct"); }
void MenuManager::ModeSelectBack_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_mod_bck, "Inter_mod_bck"); }
void MenuManager::LevelSelect_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_lvl_slct, "Inter_lvl_slct"); }
void MenuManager::LevelSelectBack_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_lvl_bck, "Inter_lvl_bck"); }
void MenuManager::Setting_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_settings, "Inter_settings"); }

void MenuManager::OpenAdInspector() {
    if (AdService* ads = AdService::Instance()) ads->OpenAdInspector();
}

void MenuManager::CustomEvent(std::string cusEvent) { AdHooks::Event(cusEvent); }

void MenuManager::MenuSetup_AD() {
    // Only the banner calls need the ad service; without one, the event and the two immersive
    // objects below are still handled.
    if (AdService* ads = AdService::Instance()) {
        // The switch governs showing the adaptive banner alone; the native one is hidden whatever
        // its value.
        if (AdHooks::IsOn(&RemoteConfig::Banner)) ads->ShowBannerAd(AdService::BannerAdTypes::ADAPTIVE);
        ads->HideBannerAd(AdService::BannerAdTypes::NATIVE); // no MREC stays on the menu
    }
    AdHooks::Event("MainMenu");
    // The switch value is passed straight on, so a switch that is off also hides an object the
    // scene had left active.
    SetActive(modeSelectionImmersiveAd, AdHooks::IsOn(&RemoteConfig::im_mod_slct));
    SetActive(mainMenuImmersiveAd, AdHooks::IsOn(&RemoteConfig::Im_mainmenu));
}

} // namespace wt
