#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The mode-select cutscene: the opening and three camera shots, then a fade and the
// loading screen back to the menu, which opens on level selection.
class ModeSelectCutScene : public Component {
public:
    Ref<GameObject> fadeInPanel;
    Ref<GameObject> fadeOutPaenl;
    Ref<GameObject> loadingMenu;
    Ref<GameObject> fadeInOut;
    std::vector<Ref<GameObject>> cutScenes;
    bool isCamEnd = false;
    Ref<GameObject> skipButton;

    static constexpr double kOpeningSeconds = 14;
    static constexpr double kFadeSeconds = 2.5;
    static constexpr int kShots = 4;

    static void Describe(TypeBuilder<ModeSelectCutScene>& t);

    void OnCameraEnd();
    void SkipCutScene();
    void LoadMenu();
    void WatchVideoToSkipIntro();
    void OnSkipIntroVideoComplete();

    // Advert and analytics hooks.
    void SkipButton_AD();
    void RemoveSkipReward_AD();
    void SkipCutScene_Event();
    void LoadMenu_Event();

    void Start() override;
    void OnDisable() override;

private:
    Subscription cameraEnd_;
    Subscriptions loadMenu_;
    Sequence Play();
    Sequence NextShot(int shot);
    void Show(int shot, bool shown);
    void FadeToMenu();
};

} // namespace wt
