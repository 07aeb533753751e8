/*
 * Presents one component for two jobs. Menu and advert operations are the component's own members,
 * while each garage operation is a one-line forward to the Garage it holds by value and hands a
 * reference to itself. The object references are public, which puts them within the Garage's reach
 * through that reference. Screens are addressed by plain integers, and only some of those have a
 * name here.
 */
#pragma once

#include <string>
#include <vector>

#include "CarSelection.h"
#include "Garage.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The menu scene's screens (switched by index), the cash labels, the level buttons and
// links, and the advert hooks of its screens. The garage's objects are authored here and its
// operations bound by these names; the Garage runs them.
class MenuManager : public Component {
public:
    using CarSelection = wt::CarSelection;

    static inline Ref<MenuManager> instance;

    // Screens are picked by position, so reordering this list changes what the constants below
    // refer to; the highest of them is 9, which takes at least ten entries.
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
    // Entries are held by value, so adding or removing one can move the others and leave a pointer
    // or reference to an entry dangling.
    std::vector<CarSelection> carSelection;

    static constexpr int kMainScreen = 0;
    static constexpr int kModeSelectionScreen = 1;
    static constexpr int kLevelSelectionScreen = 3;
    static constexpr int kAdScreen = 6;
    static constexpr int kOverViewScreen = 8;
    static constexpr int kLoadingGameplayScreen = 9;
    static constexpr double kAdScreenSeconds = 3;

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

    // Garage, bound by content.
    void NextCar() { garage_.NextCar(); }
    void PrevCar() { garage_.PrevCar(); }
    void UpdateCar() { garage_.UpdateCar(); }
    void UpdateSpecs() { garage_.UpdateSpecs(); }
    void CheckPurchaseOrNot() { garage_.CheckPurchaseOrNot(); }
    bool IsCarPurchased() { return garage_.IsCarPurchased(); }
    void PurchaseCar() { garage_.PurchaseCar(); }
    void WatchVideoToUnlockCar() { garage_.WatchVideoToUnlockCar(); }
    void OnWatchVideoComplete() { garage_.OnWatchVideoComplete(); }
    void WatchVideoToGetCash() { garage_.WatchVideoToGetCash(); }
    void OnCashVideoComplete() { garage_.OnCashVideoComplete(); }
    void OnVideoCompleteCoins() { garage_.OnVideoCompleteCoins(); }
    void SelectCar() { garage_.SelectCar(); }

    // A read-only view of the member itself, not a copy: the reference is good only while this
    // component lives.
    const Garage& garage() const { return garage_; }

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

    void Awake() override;
    void Start() override;

private:
    Sequence ScreenChange(int index);
    void ReadAheadSceneOf(int loadingScreen) const;
    void ReadAheadOnTheWayTo(int screen) const;

    // Members are built in declaration order, so the fields above already exist when the Garage
    // receives *this, and the Garage is destroyed before them. A field added below this line would
    // not exist yet at that point.
    Garage garage_{*this};
};

} // namespace wt
