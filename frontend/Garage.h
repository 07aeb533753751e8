#pragma once

#include "CarSelection.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "motion/TweenHandle.h"

namespace wt {

class MenuManager;

// The menu's jeep garage: browsing the jeeps and their spec bars, buying with coins, unlocking
// with rewarded videos, coins for a video, and choosing the jeep the next level spawns. Its
// authored objects are fields of the menu that owns it, and content binds its operations by
// the menu's names, so the menu forwards them here.
class Garage {
public:
    static constexpr int kVideoCoins = 2500;
    static constexpr float kSpecSeconds = 1;

    explicit Garage(MenuManager& menu) : menu_(menu) {}
    Garage(const Garage&) = delete;
    Garage& operator=(const Garage&) = delete;

    // At menu set-up: the stored jeep, unless a run ended while one that is not owned was shown.
    void RestoreSelectedCar();
    // At menu set-up: the cash-video caption and the shown jeep's specs.
    void SetUp();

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
    // Leaving the garage: back to the selected jeep if another one is shown.
    void ReturnToSelectedCar();

    int currentCarIndex() const { return currentCarIndex_; }
    int selectedCar() const { return selectedCar_; }

private:
    void StepCar(int step);
    bool IsOwned(int car) const;
    CarSelection* ShownCar();
    void TweenBar(Ref<Image>& bar, TweenHandle& handle, float target);
    static double RemoteCashPrice();
    static int CashReward();
    static void AddCash(int coins);

    // Advert hook steps.
    void VideoButton_AD();
    void UnlockCarVideo_AD();
    void RemoveUnlockReward_AD();
    void RemoveCashReward_AD();

    MenuManager& menu_;
    int currentCarIndex_ = 0;
    int selectedCar_ = 0;
    TweenHandle bars_[4];
};

} // namespace wt
