#include "LevelComplete.h"

#include <string>

#include "ActiveState.h"
#include "GameData.h"
#include "GameManager.h"
#include "config/AdConstants.h"
#include "AdHooks.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace wt {
namespace {
void Show(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}
// A whole number from 1 to n inclusive, drawn anew at each call.
int Step(int n) { return Random::Range(1, n + 1); }
} // namespace

void LevelComplete::Describe(TypeBuilder<LevelComplete>& t) {
    t.Field("levelCoins", &LevelComplete::levelCoins);
    t.Field("levelCoinsText", &LevelComplete::levelCoinsText);
    t.Field("bonusCoinsText", &LevelComplete::bonusCoinsText);
    t.Field("totalCoinsText", &LevelComplete::totalCoinsText);
    t.Field("completePanel", &LevelComplete::completePanel);
    t.Field("completeButtons", &LevelComplete::completeButtons);
    t.Method("CompleteLevel", &LevelComplete::CompleteLevel);
}

void LevelComplete::OnEnable() { StartCoroutine(RateUsWait()); }

Sequence LevelComplete::RateUsWait() {
    LevelComplete_AD();
    co_await WaitForSeconds(kRateUsDelay);
    if (RateUs_Decision()) co_await WaitUntil([this] { return RateUs_Closed(); });
    CompleteLevel();
}

void LevelComplete::CompleteLevel() {
    SetActive(completePanel, true);
    const int unlocked = GameData::UnlockLevel();
    // Replaying an older level unlocks nothing; the last level unlocks nothing further.
    if (unlocked <= kLastLevel - 1 && GameData::CurrentLevelNo() >= unlocked) GameData::UnlockLevel(unlocked + 1);
    GameManager::PrefetchAfterCompleting();
    StartCoroutine(CountCoins());
    LevelComplete_Event();
}

int LevelComplete::CoinsOfCurrentLevel() const {
    const int level = GameData::CurrentLevelNo();
    if (level < 0 || level >= static_cast<int>(levelCoins.size())) {
        // Still pay the bonus and show the buttons, so the player is not left on a dead screen.
        Debug::LogError("LevelComplete: levelCoins has no entry for level " + std::to_string(level));
        return 0;
    }
    return levelCoins[level];
}

Sequence LevelComplete::CountCoins() {
    const int levelTotal = CoinsOfCurrentLevel();
    int counter = 0;
    while (counter < levelTotal) {
        Show(levelCoinsText, counter);
        co_await WaitForSeconds(kCountStep);
        counter += Step(9);
    }
    Show(levelCoinsText, levelTotal);
    co_await WaitForSeconds(kLabelHold);

    counter = 0;
    Show(bonusCoinsText, 0);
    co_await WaitForSeconds(kCountStep);
    for (;;) {
        counter += Step(9);
        if (counter >= kBonusCoins) break;
        Show(bonusCoinsText, counter);
        co_await WaitForSeconds(kCountStep);
    }
    Show(bonusCoinsText, kBonusCoins);
    co_await WaitForSeconds(kLabelHold);

    const int total = levelTotal + kBonusCoins;
    counter = 0;
    while (counter < total) {
        Show(totalCoinsText, counter);
        co_await WaitForSeconds(kCountStep);
        counter += Step(14);
    }
    Show(totalCoinsText, total);
    // Paid only now, with the labels at their final values.
    GameData::TotalCash(GameData::TotalCash() + total);
    SetActive(completeButtons, true);
}

void LevelComplete::LevelComplete_AD() { AdHooks::Interstitial(&RemoteConfig::Inter_lvl_complt, "Inter_lvl_complt"); }

bool LevelComplete::RateUs_Decision() {
    RemoteConfig* remote = RemoteConfig::Instance();
    if (!remote || !remote->rateUsRC || !AdConstants::shouldDisplayRateMenu()) return false;
    remote->ShowRateUs();
    return static_cast<bool>(remote->rateUS); // without a panel nothing opened and nothing will close
}

bool LevelComplete::RateUs_Closed() const {
    RemoteConfig* remote = RemoteConfig::Instance();
    return !remote || remote->rateCanceled; // switches gone with their scene: nobody can close the dialog
}

void LevelComplete::LevelComplete_Event() {
    AdHooks::Event("Level_" + std::to_string(GameData::CurrentLevelNo() + 1) + "_Complete");
    if (RemoteConfig* remote = RemoteConfig::Instance()) remote->rateCanceled = false;
}

} // namespace wt
