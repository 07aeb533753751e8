#pragma once

#include <string>
#include <vector>

#include "CarSelection.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "motion/TweenHandle.h"

namespace wt {

// The menu scene's screens (switched by index), the cash labels, the level buttons and
// links, and the garage in which jeeps are browsed, bought, unlocked and selected.
class MenuManager : public Component {
public:
    using CarSelection = wt::CarSelection;

    static inline Ref<MenuManager> instance;

    std::vector<Ref<GameObject>> allScreen;
    std::vector<Ref<Text>> allScreenText;
    Ref<GameObject> modeSelectionImmersiveAd;
    Ref<GameObject> mainMenuImmersiveAd;
    Ref<Text> earnCash;
    bool showAdScreen = false;
    std::vector<Ref<GameObject>> levels;

    // The garage.
    Ref<GameObject> coinsAddedAfterVideo;
    Ref<Image> carSpeedFiller;
    Ref<Image> carAccelerationFiller;
    Ref<Image> carHandlingFiller;
    Ref<Image> carBrakeFiller;
    Ref<GameObject> purchaseButtn;
    Ref<GameObject> videoButton;
    Ref<GameObject> carSelectedButton;
    Ref<Text> carNameText;
    Ref<Text> purchasePriceText;
    Ref<Text> videoPriceText;
    Ref<Text> totalVideoWatched_forCurrentCar;
    Ref<Button> nextJeep;
    Ref<GameObject> noCash;
    std::vector<CarSelection> carSelection;

    static constexpr int kLevelSelectionScreen = 3;
    static constexpr int kAdScreen = 6;
    static constexpr int kOverViewScreen = 8;
    static constexpr double kAdScreenSeconds = 3;
    static constexpr int kVideoCoins = 2500;
    static constexpr float kSpecSeconds = 1;

    static void Describe(TypeBuilder<MenuManager>& t);

    // Menu.
    void CurrentScreen(int index);
    void UpdatCash();
    void UnlockLevels();
    void SelectLevel(int levelNo);
    void LoadOverViewScene();
    void PlaySoundClick();
    void OpenPrivacy();
    void RateNow();
    void QuitGame();
    void ShowAdScreen();
    void DayClaimEvent(std::string eventName);
    void DailyBonus();

    // Garage.
    void NextCar();
    void PrevCar();
    void UpdateCar();
    void UpdateSpecs();
    void CheckPurchaseOrNot();
    bool IsCarPurchased();
    void PurchaseCar();
    void WatchVideoToUnlockCar();
    void OnWatchVideoComplete();
    void WatchVideoToGetCash();
    void OnCashVideoComplete();
    void OnVideoCompleteCoins();
    void SelectCar();

    int currentCarIndex() const { return currentCarIndex_; }
    // The jeep the next level spawns: the last owned jeep the player selected.
    int selectedCar() const { return selectedCar_; }

    // Advert and analytics hooks.
    void PlayButton_AD();
    void JeepSelect_AD();
    void ModeSelect_AD();
    void ModeSelectBack_AD();
    void LevelSelect_AD();
    void LevelSelectBack_AD();
    void Setting_AD();
    void OpenAdInspector();
    void CustomEvent(std::string cusEvent);
    void MenuSetup_AD();
    void VideoButton_AD();
    void UnlockCarVideo_AD();
    void RemoveUnlockReward_AD();
    void RemoveCashReward_AD();

    void Awake() override;
    void Start() override;

private:
    Sequence ScreenChange(int index);
    void StepCar(int step);
    void ReturnToSelectedCar();
    bool IsOwned(int car);
    CarSelection* ShownCar();
    void TweenBar(Ref<Image>& bar, TweenHandle& handle, float target);
    static int CashReward();
    static void AddCash(int coins);

    int currentCarIndex_ = 0;
    int selectedCar_ = 0;
    TweenHandle bars_[4];
};

} // namespace wt
