#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The level-complete screen: unlocks the next level, counts the level's coins and the
// bonus up and pays them into the balance, then shows its buttons.
class LevelComplete : public Component {
public:
    std::vector<int> levelCoins;
    Ref<Text> levelCoinsText;
    Ref<Text> bonusCoinsText;
    Ref<Text> totalCoinsText;
    Ref<GameObject> completePanel;
    Ref<GameObject> completeButtons;

    static constexpr int kBonusCoins = 200;
    static constexpr int kLastLevel = 4;
    static constexpr double kRateUsDelay = 0.5;
    static constexpr double kCountStep = 0.01;
    static constexpr double kLabelHold = 0.2;

    static void Describe(TypeBuilder<LevelComplete>& t);

    void CompleteLevel();

    // Advert, rating and analytics hooks.
    void LevelComplete_AD();
    bool RateUs_Decision();
    bool RateUs_Closed() const;
    void LevelComplete_Event();

    void OnEnable() override;

private:
    Sequence RateUsWait();
    Sequence CountCoins();
    int CoinsOfCurrentLevel() const;
};

} // namespace wt
