#include "MenuManager.h"

#include <charconv>
#include <climits>

#include "JeepSelectionAnim.h"
#include "StoreLinks.h"
#include "ads/AdHooks.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Debug.h"
#include "game/ActiveState.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "motion/TweenRunner.h"

namespace wt {
namespace {

// The float's shortest decimal text: 500 shows as "500", 500.5 as "500.5".
std::string ShortestText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

double RemoteCashPrice() {
    RemoteConfig* remote = RemoteConfig::instance();
    return remote ? remote->Rewarded_cash_Price : 0;
}

} // namespace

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
    if (!instance) instance = this;
}

void MenuManager::Start() {
    // A run that ended while a jeep that is not owned was shown must not spawn it.
    const int stored = GameData::CurrentCarNo();
    selectedCar_ = stored >= 0 && stored < static_cast<int>(carSelection.size()) && IsOwned(stored) ? stored : 0;
    GameData::CurrentCarNo(selectedCar_);

    AudioListener::SetVolume(GameData::CurrentVolume());
    if (GameData::AfterOverView() == 1) {
        GameData::AfterOverView(0);
        StartCoroutine(ScreenChange(kLevelSelectionScreen));
    }
    UpdatCash();
    MenuSetup_AD();
    if (earnCash) earnCash->SetText("Earn " + ShortestText(RemoteCashPrice()));
    UpdateSpecs();
    UnlockLevels();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMenuMusic();
}

// --- screens ---

void MenuManager::CurrentScreen(int index) {
    PlaySoundClick();
    ReturnToSelectedCar();
    StartCoroutine(ScreenChange(index));
}

Sequence MenuManager::ScreenChange(int index) {
    if (showAdScreen) {
        if (kAdScreen < static_cast<int>(allScreen.size())) SetActive(allScreen[kAdScreen], true);
        co_await WaitForSeconds(kAdScreenSeconds);
        showAdScreen = false;
    }
    if (index < 0 || index >= static_cast<int>(allScreen.size())) {
        Debug::LogError("MenuManager: there is no screen " + std::to_string(index));
        co_return;
    }
    for (std::size_t i = 0; i < allScreen.size(); ++i) SetActive(allScreen[i], static_cast<int>(i) == index);
}

void MenuManager::UpdatCash() {
    const int cash = GameData::TotalCash();
    const std::string shown = cash > 0 ? std::to_string(cash) : "0";
    for (const Ref<Text>& label : allScreenText)
        if (label) label->SetText(shown);
}

void MenuManager::UnlockLevels() {
    const int unlocked = GameData::UnlockLevel();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GameObject* level = levels[i].get();
        if (!level) continue;
        const bool locked = static_cast<int>(i) > unlocked;
        if (Button* b = level->GetComponent<Button>()) b->interactable = !locked;
        if (!level->children().empty()) level->children().front()->SetActive(locked);
    }
}

void MenuManager::SelectLevel(int levelNo) {
    GameData::CurrentLevelNo(levelNo);
    GameManager::PrefetchLevel(levelNo, GameData::CurrentCarNo());
    CustomEvent("Level_" + std::to_string(levelNo + 1) + "_Play");
}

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

// --- garage ---

MenuManager::CarSelection* MenuManager::ShownCar() {
    if (currentCarIndex_ < 0 || currentCarIndex_ >= static_cast<int>(carSelection.size())) return nullptr;
    return &carSelection[currentCarIndex_];
}

bool MenuManager::IsOwned(int car) {
    if (car == 0) return true;
    // The per-jeep keys follow CurrentCarNo: look through it, then put it back.
    const int stored = GameData::CurrentCarNo();
    GameData::CurrentCarNo(car);
    const bool owned = GameData::UnlockCarNo() == 1;
    GameData::CurrentCarNo(stored);
    return owned;
}

void MenuManager::NextCar() { StepCar(1); }

void MenuManager::PrevCar() { StepCar(-1); }

void MenuManager::StepCar(int step) {
    const int count = static_cast<int>(carSelection.size());
    if (count == 0) return;
    if (CarSelection* shown = ShownCar(); shown && shown->carModel)
        if (auto* anim = shown->carModel->GetComponent<JeepSelectionAnim>()) anim->JeepGoOut();
    currentCarIndex_ = ((currentCarIndex_ + step) % count + count) % count;
    GameData::CurrentCarNo(currentCarIndex_);
    UpdateCar();
    if (nextJeep) nextJeep->interactable = false;
    PlaySoundClick();
    SetActive(videoButton, false);
}

void MenuManager::ReturnToSelectedCar() {
    // Leaving the garage on a jeep that is not owned must not make it the one the next level spawns.
    if (currentCarIndex_ == selectedCar_) {
        GameData::CurrentCarNo(selectedCar_);
        return;
    }
    if (CarSelection* shown = ShownCar()) SetActive(shown->carModel, false);
    currentCarIndex_ = selectedCar_;
    GameData::CurrentCarNo(selectedCar_);
    UpdateCar();
    SetActive(videoButton, false);
    SetActive(noCash, false);
}

void MenuManager::UpdateCar() {
    if (CarSelection* shown = ShownCar()) SetActive(shown->carModel, true);
    UpdateSpecs();
    CheckPurchaseOrNot();
}

void MenuManager::TweenBar(Ref<Image>& bar, TweenHandle& handle, float target) {
    handle.Kill();
    Image* image = bar.get();
    if (!image) return;
    handle = TweenRunner::To(
        *image, [image] { return static_cast<float>(image->fillAmount); },
        [image](float v) { image->SetFillAmount(v); }, target, kSpecSeconds);
}

void MenuManager::UpdateSpecs() {
    CarSelection* shown = ShownCar();
    if (!shown) return;
    if (carNameText) carNameText->SetText(shown->carName);
    if (shown->carProperties.empty()) return;
    const CarProperties& p = shown->carProperties.front();
    TweenBar(carSpeedFiller, bars_[0], p.speed);
    TweenBar(carAccelerationFiller, bars_[1], p.acceleration);
    TweenBar(carHandlingFiller, bars_[2], p.handling);
    TweenBar(carBrakeFiller, bars_[3], p.brake);
}

bool MenuManager::IsCarPurchased() {
    const bool owned = GameData::UnlockCarNo() == 1;
    if (CarSelection* shown = ShownCar()) shown->isPurchased = owned;
    return owned;
}

void MenuManager::CheckPurchaseOrNot() {
    CarSelection* shown = ShownCar();
    if (shown && !IsCarPurchased() && currentCarIndex_ != 0) {
        if (purchasePriceText) purchasePriceText->SetText(std::to_string(shown->carPrice));
        if (videoPriceText) videoPriceText->SetText(std::to_string(shown->videoPrice));
        if (totalVideoWatched_forCurrentCar)
            totalVideoWatched_forCurrentCar->SetText(std::to_string(GameData::TotalVideoForCarUnlock()));
        SetActive(purchaseButtn, true);
        SetActive(carSelectedButton, false);
        return;
    }
    SetActive(purchaseButtn, false);
    SetActive(videoButton, false);
    SetActive(carSelectedButton, true);
    if (purchasePriceText) purchasePriceText->SetText("Purchased");
}

void MenuManager::PurchaseCar() {
    CarSelection* shown = ShownCar();
    // Buying an owned jeep again would only take the coins.
    if (shown && !IsOwned(currentCarIndex_)) {
        if (GameData::TotalCash() < shown->carPrice) {
            SetActive(noCash, true);
            VideoButton_AD();
        } else {
            GameData::TotalCash(GameData::TotalCash() - shown->carPrice);
            CustomEvent("Car_" + std::to_string(shown->carPrice) + "_Coins_Unlocked");
            GameData::UnlockCarNo(1);
            CheckPurchaseOrNot();
            UpdatCash();
        }
    }
    PlaySoundClick();
}

void MenuManager::WatchVideoToUnlockCar() {
    UnlockCarVideo_AD();
    PlaySoundClick();
}

void MenuManager::OnWatchVideoComplete() {
    const int watched = GameData::TotalVideoForCarUnlock() + 1;
    GameData::TotalVideoForCarUnlock(watched);
    if (CarSelection* shown = ShownCar(); shown && watched == shown->videoPrice) GameData::UnlockCarNo(1);
    CheckPurchaseOrNot();
    RemoveUnlockReward_AD();
}

void MenuManager::WatchVideoToGetCash() { AdHooks::Rewarded(this, &MenuManager::OnCashVideoComplete, "cash_Price"); }

int MenuManager::CashReward() {
    const double price = RemoteCashPrice();
    // A remote value is outside input: a negative, huge or not-a-number reward must not wrap the balance.
    if (!(price >= 0)) return 0;
    if (price >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(price);
}

void MenuManager::AddCash(int coins) {
    const long long total = static_cast<long long>(GameData::TotalCash()) + coins;
    GameData::TotalCash(total > INT_MAX ? INT_MAX : static_cast<int>(total));
}

void MenuManager::OnCashVideoComplete() {
    RemoveCashReward_AD();
    AddCash(CashReward());
    UpdatCash();
    SetActive(coinsAddedAfterVideo, true);
}

void MenuManager::OnVideoCompleteCoins() {
    AddCash(kVideoCoins);
    UpdatCash();
}

void MenuManager::SelectCar() {
    if (!IsOwned(currentCarIndex_)) {
        Debug::LogWarning("MenuManager: jeep " + std::to_string(currentCarIndex_) + " is not owned");
        return;
    }
    GameData::CurrentCarNo(currentCarIndex_);
    selectedCar_ = currentCarIndex_;
    CustomEvent("Jeep_" + std::to_string(currentCarIndex_ + 1) + "_Selected");
    Debug::Log("Current_" + std::to_string(GameData::CurrentCarNo()));
}

// --- hooks ---

void MenuManager::PlayButton_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_start, "Inter_start"); }
void MenuManager::JeepSelect_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_jeep_selection, "Inter_jeep_selection"); }
void MenuManager::ModeSelect_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_mod_slct, "Inter_mod_slct"); }
void MenuManager::ModeSelectBack_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_mod_bck, "Inter_mod_bck"); }
void MenuManager::LevelSelect_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_lvl_slct, "Inter_lvl_slct"); }
void MenuManager::LevelSelectBack_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_lvl_bck, "Inter_lvl_bck"); }
void MenuManager::Setting_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_settings, "Inter_settings"); }

void MenuManager::OpenAdInspector() {
    if (AdsManager* ads = AdsManager::Instance()) ads->OpenAdInspector();
}

void MenuManager::CustomEvent(std::string cusEvent) { AdHooks::Event(cusEvent); }

void MenuManager::MenuSetup_AD() {
    if (AdsManager* ads = AdsManager::Instance()) {
        if (AdHooks::IsOn(&RemoteConfig::Banner)) ads->ShowBannerAd(AdsManager::BannerAdTypes::ADAPTIVE);
        ads->HideBannerAd(AdsManager::BannerAdTypes::NATIVE); // no MREC stays on the menu
    }
    AdHooks::Event("MainMenu");
    SetActive(modeSelectionImmersiveAd, AdHooks::IsOn(&RemoteConfig::im_mod_slct));
    SetActive(mainMenuImmersiveAd, AdHooks::IsOn(&RemoteConfig::Im_mainmenu));
}

void MenuManager::VideoButton_AD() { SetActive(videoButton, AdHooks::IsOn(&RemoteConfig::Rewarded_unlck_vehicle)); }

void MenuManager::UnlockCarVideo_AD() {
    AdHooks::Rewarded(this, &MenuManager::OnWatchVideoComplete, "unlck_vehicle");
}

void MenuManager::RemoveUnlockReward_AD() { AdHooks::Granted(this, &MenuManager::OnWatchVideoComplete); }

void MenuManager::RemoveCashReward_AD() { AdHooks::Granted(this, &MenuManager::OnCashVideoComplete); }

} // namespace wt
