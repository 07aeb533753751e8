/*
 * Keeps two jeep numbers apart: currentCarIndex_, the jeep on show, and selectedCar_, the owned
 * one the player settled on. Browsing moves the first and stores it in GameData, SelectCar copies
 * it to the second if the jeep is owned, and ReturnToSelectedCar undoes browsing that ended
 * without a choice. UpdateCar redraws the model, name, bars and buttons for the jeep on show.
 * Coins and video counts live in GameData, and rewarded videos report back through MenuManager
 * callbacks handed to AdHooks.
 */
#include "Garage.h"

#include <charconv>
#include <climits>

#include "JeepSelectionAnim.h"
#include "MenuManager.h"
#include "game/AdHooks.h"
#include "config/RemoteConfig.h"
#include "engine/Debug.h"
#include "game/ActiveState.h"
#include "game/GameData.h"
#include "motion/TweenRunner.h"

namespace wt {
namespace {

// The float's shortest decimal text: 500 shows as "500", 500.5 as "500.5".
std::string ShortestText(double value) {
    char buffer[32];
    // Narrowed to float first, because the double made from the float 0.1 would be spelled
    // 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

} // namespace

void Garage::RestoreSelectedCar() {
    const int stored = GameData::CurrentCarNo();
    const int count = static_cast<int>(menu_.carSelection.size());
    // The range test comes before IsOwned, so a number left from a longer list is not looked up:
    // with 3 jeeps, a stored 3 falls back to 0. Only the selection is restored here;
    // currentCarIndex_ keeps its value until ReturnToSelectedCar moves it.
    selectedCar_ = stored >= 0 && stored < count && IsOwned(stored) ? stored : 0;
    GameData::CurrentCarNo(selectedCar_);
}

void Garage::SetUp() {
    if (menu_.earnCash) menu_.earnCash->SetText("Earn " + ShortestText(RemoteCashPrice()));
    UpdateSpecs();
}

CarSelection* Garage::ShownCar() {
    if (currentCarIndex_ < 0 || currentCarIndex_ >= static_cast<int>(menu_.carSelection.size())) return nullptr;
    return &menu_.carSelection[currentCarIndex_];
}

// Jeep 0 counts as owned whatever is stored, which makes it a valid fallback for
// RestoreSelectedCar.
bool Garage::IsOwned(int car) const { return car == 0 || GameData::Jeep(car).UnlockCarNo() == 1; }

void Garage::NextCar() { StepCar(1); }

void Garage::PrevCar() { StepCar(-1); }

void Garage::StepCar(int step) {
    const int count = static_cast<int>(menu_.carSelection.size());
    if (count == 0) return;
    // The old model must be sent out before the index changes, since ShownCar follows the index.
    if (CarSelection* shown = ShownCar(); shown && shown->carModel)
        if (auto* anim = shown->carModel->GetComponent<JeepSelectionAnim>()) anim->JeepGoOut();
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one: with 5 jeeps, stepping back from 0 gives -1, then 4.
    currentCarIndex_ = ((currentCarIndex_ + step) % count + count) % count;
    // Stored before UpdateCar, whose purchase check asks GameData without passing a jeep number.
    GameData::CurrentCarNo(currentCarIndex_);
    UpdateCar();
    // Stays locked until the arriving model calls JeepStopIn.
    if (menu_.nextJeep) menu_.nextJeep->interactable = false;
    menu_.PlaySoundClick();
    // CheckPurchaseOrNot hides the video button just for owned jeeps, so an offer made for the
    // previous jeep is withdrawn here.
    SetActive(menu_.videoButton, false);
}

void Garage::ReturnToSelectedCar() {
    // Leaving the garage on a jeep that is not owned must not make it the one the next level spawns.
    if (currentCarIndex_ == selectedCar_) {
        GameData::CurrentCarNo(selectedCar_);
        return;
    }
    // The model is switched off at once, without the drive-out that StepCar plays, and must be
    // looked up before the index moves.
    if (CarSelection* shown = ShownCar()) SetActive(shown->carModel, false);
    currentCarIndex_ = selectedCar_;
    GameData::CurrentCarNo(selectedCar_);
    UpdateCar();
    SetActive(menu_.videoButton, false);
    SetActive(menu_.noCash, false);
}

void Garage::UpdateCar() {
    if (CarSelection* shown = ShownCar()) SetActive(shown->carModel, true);
    UpdateSpecs();
    CheckPurchaseOrNot();
}

void Garage::TweenBar(Ref<Image>& bar, TweenHandle& handle, float target) {
    // The earlier tween is stopped first, or two of them would write the same fill amount during
    // quick browsing.
    handle.Kill();
    Image* image = bar.get();
    if (!image) return;
    handle = TweenRunner::To(
        *image, [image] { return static_cast<float>(image->fillAmount); },
        [image](float v) { image->SetFillAmount(v); }, target, kSpecSeconds);
}

void Garage::UpdateSpecs() {
    CarSelection* shown = ShownCar();
    if (!shown) return;
    if (menu_.carNameText) menu_.carNameText->SetText(shown->carName);
    // A jeep without figures still gets its name shown, but no new bar targets.
    if (shown->carProperties.empty()) return;
    const CarProperties& p = shown->carProperties.front();
    TweenBar(menu_.carSpeedFiller, bars_[0], p.speed);
    TweenBar(menu_.carAccelerationFiller, bars_[1], p.acceleration);
    TweenBar(menu_.carHandlingFiller, bars_[2], p.handling);
    TweenBar(menu_.carBrakeFiller, bars_[3], p.brake);
}

bool Garage::IsCarPurchased() {
    const bool owned = GameData::UnlockCarNo() == 1;
    if (CarSelection* shown = ShownCar()) shown->isPurchased = owned;
    return owned;
}

void Garage::CheckPurchaseOrNot() {
    CarSelection* shown = ShownCar();
    // Jeep 0 is exempted by index, because IsCarPurchased looks at the stored unlock value alone
    // and does not count the first jeep as owned by default.
    if (shown && !IsCarPurchased() && currentCarIndex_ != 0) {
        if (menu_.purchasePriceText) menu_.purchasePriceText->SetText(std::to_string(shown->carPrice));
        if (menu_.videoPriceText) menu_.videoPriceText->SetText(std::to_string(shown->videoPrice));
        if (menu_.totalVideoWatched_forCurrentCar)
            menu_.totalVideoWatched_forCurrentCar->SetText(std::to_string(GameData::TotalVideoForCarUnlock()));
        SetActive(menu_.purchaseButtn, true);
        SetActive(menu_.carSelectedButton, false);
        return;
    }
    SetActive(menu_.purchaseButtn, false);
    SetActive(menu_.videoButton, false);
    SetActive(menu_.carSelectedButton, true);
    if (menu_.purchasePriceText) menu_.purchasePriceText->SetText("Purchased");
}

void Garage::PurchaseCar() {
    CarSelection* shown = ShownCar();
    // Buying an owned jeep again would only take the coins.
    if (shown && !IsOwned(currentCarIndex_)) {
        if (GameData::TotalCash() < shown->carPrice) {
            SetActive(menu_.noCash, true);
            VideoButton_AD();
        } else {
            GameData::TotalCash(GameData::TotalCash() - shown->carPrice);
            AdHooks::Event("Car_" + std::to_string(shown->carPrice) + "_Coins_Unlocked");
            // The unlock is stored before CheckPurchaseOrNot, which reads it back to swap the
            // purchase button for the select button.
            GameData::UnlockCarNo(1);
            CheckPurchaseOrNot();
            menu_.UpdatCash();
        }
    }
    menu_.PlaySoundClick();
}

void Garage::WatchVideoToUnlockCar() {
    UnlockCarVideo_AD();
    menu_.PlaySoundClick();
}

void Garage::OnWatchVideoComplete() {
    const int watched = GameData::TotalVideoForCarUnlock() + 1;
    GameData::TotalVideoForCarUnlock(watched);
    // With a videoPrice of 3, the first two videos only raise the count and the third unlocks the
    // jeep.
    if (CarSelection* shown = ShownCar(); shown && watched == shown->videoPrice) GameData::UnlockCarNo(1);
    CheckPurchaseOrNot();
    RemoveUnlockReward_AD();
}

void Garage::WatchVideoToGetCash() { AdHooks::Rewarded(&menu_, &MenuManager::OnCashVideoComplete, "cash_Price"); }

double Garage::RemoteCashPrice() {
    RemoteConfig* remote = RemoteConfig::Instance();
    // Without a RemoteConfig the price is 0, so the caption reads "Earn 0" and the video pays
    // nothing.
    return remote ? remote->Rewarded_cash_Price : 0;
}

int Garage::CashReward() {
    // Written as a negated comparison because every comparison with not-a-number is false, so that
    // case also ends here.
    const double price = RemoteCashPrice();
    // A remote value is outside input: a negative, huge or not-a-number reward must not wrap the balance.
    if (!(price >= 0)) return 0;
    if (price >= static_cast<double>(INT_MAX)) return INT_MAX;
    // The cast drops the fraction, so 500.9 pays 500; the tests above keep it within the range of
    // int.
    return static_cast<int>(price);
}

void Garage::AddCash(int coins) {
    // Added in the wider type so the sum cannot overflow before the cap is applied. With a 32-bit
    // int, 2147483000 plus 2500 is stored as 2147483647.
    const long long total = static_cast<long long>(GameData::TotalCash()) + coins;
    GameData::TotalCash(total > INT_MAX ? INT_MAX : static_cast<int>(total));
}

void Garage::OnCashVideoComplete() {
    RemoveCashReward_AD();
    AddCash(CashReward());
    menu_.UpdatCash();
    SetActive(menu_.coinsAddedAfterVideo, true);
}

void Garage::OnVideoCompleteCoins() {
    AddCash(kVideoCoins);
    menu_.UpdatCash();
}

void Garage::SelectCar() {
    if (!IsOwned(currentCarIndex_)) {
        Debug::LogWarning("MenuManager: jeep " + std::to_string(currentCarIndex_) + " is not owned");
        return;
    }
    GameData::CurrentCarNo(currentCarIndex_);
    selectedCar_ = currentCarIndex_;
    // The event counts jeeps from 1, so index 0 is reported as Jeep_1_Selected.
    AdHooks::Event("Jeep_" + std::to_string(currentCarIndex_ + 1) + "_Selected");
    Debug::Log("Current_" + std::to_string(GameData::CurrentCarNo()));
}

void Garage::VideoButton_AD() { SetActive(menu_.videoButton, AdHooks::IsOn(&RemoteConfig::Rewarded_unlck_vehicle)); }

void Garage::UnlockCarVideo_AD() { AdHooks::Rewarded(&menu_, &MenuManager::OnWatchVideoComplete, "unlck_vehicle"); }

void Garage::RemoveUnlockReward_AD() { AdHooks::Granted(&menu_, &MenuManager::OnWatchVideoComplete); }

void Garage::RemoveCashReward_AD() { AdHooks::Granted(&menu_, &MenuManager::OnCashVideoComplete); }

} // namespace wt
