#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The five-star rate-us dialog. Four or five stars send the player to the store page and
// mark the game as rated; fewer stars thank the player. Every way out raises
// RemoteConfig.rateCanceled, which releases the waiting level-complete screen.
class NativeAndroidRateDialogListener : public Component {
public:
    static constexpr double kAnswerDelay = 0.5; // real seconds from a star to its answer
    static constexpr double kThanksHold = 2;    // real seconds the thank-you view stays
    static constexpr int kFirstStoreStar = 3;   // the 0-based star from which the store opens

    // Authored.
    std::string passiveStar; // sprite names
    std::string activeStar;
    Ref<Text> title;
    std::vector<Ref<Image>> stars; // each star's object is named by its 0-based index
    Ref<Button> rateButton;
    Ref<GameObject> ratePanel;
    Ref<GameObject> thanksPanel;
    int index = 1;

    static void Describe(TypeBuilder<NativeAndroidRateDialogListener>& t);

    void OnEnable() override;
    void Start() override;

    void EnableRateUs(bool enableRate);
    void starsClicked(GameObject* starIndex);
    void RateInStoreClicked();
    void laterBtnClicked();

private:
    Sequence RateInStore();
    void ShowStars(int lastActive);
    static void SendEvent(const std::string& name);
};

} // namespace wt
