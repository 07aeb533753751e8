/*
 * Declares the component that gathers references to the gameplay screen's objects and offers the
 * calls that pause and resume the game, with one static reference through which other code can
 * reach it.
 */
#pragma once

#include "ActiveState.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The gameplay scene's registry of screen objects, and the pause and resume of the game.
class UIManager : public Component {
public:
    // Being static inline, this is one variable shared by every source file that includes the
    // header, and it belongs to no single component object.
    static inline Ref<UIManager> instance;

    Ref<GameObject> _2xUpgrade;
    Ref<GameObject> _4xUpgrade;
    Ref<GameObject> _4xHand;
    Ref<GameObject> _use4xPopup;
    Ref<GameObject> playerUI;
    Ref<GameObject> startEngineButton;
    Ref<GameObject> levelCompleteUI;
    Ref<GameObject> feulIsLow;
    Ref<GameObject> loadingMenu;
    Ref<GameObject> loadingGamePlay;
    Ref<GameObject> pausePanel;
    Ref<Text> levelCount;
    Ref<GameObject> fadeInout;
    Ref<GameObject> red_adIcon;
    Ref<Button> redoButton;

    static constexpr double kPauseDelay = 0.1;

    static void Describe(TypeBuilder<UIManager>& t);

    void Update_UpgradeEngineUI(bool upgraded);
    void GamePause();
    void ShowPausePanel();
    void GameResume();

    // Advert and analytics hooks.
    void SetRedoAdIcon();
    void GamePause_AD();
    void Pause_Event();

    void Awake() override;
    void Start() override;

private:
    // Returns a Sequence, the coroutine type, so its steps can be spread over several frames.
    Sequence PauseSequence();
};

} // namespace wt
