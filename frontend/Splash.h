#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "motion/TweenHandle.h"

namespace wt {

// A loading screen: activating its object fills the bar over `time` while the target
// scene loads with activation held, and switches once both are done.
class Splash : public Component {
public:
    std::string sceneName = "Menu";
    float time = 0;
    Ref<Image> progressBar;
    bool showMrec = false;
    bool isModeSelect = false;
    bool isSplash = false;

    static constexpr float kReadyProgress = 0.9f; // the engine's held progress, as a float

    static void Describe(TypeBuilder<Splash>& t);
    // Starts parsing the scene this screen leads to while the screens before it still show; game
    // code reaches it by name, as "ReadAhead". Nothing for an object that is no loading screen.
    void ReadAhead();
    static void ReadAheadSceneOf(const GameObject* loadingScreen);

    bool loadingFillerCompleted() const { return loadingFillerCompleted_; }
    const std::shared_ptr<AsyncOperation>& pendingLoad() const { return load_; }

    // Advert hooks.
    void ShowMrec();
    void Mrec_AD();
    void HideMrec_AD();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence LoadSequence();
    void FillBar();

    bool loadingFillerCompleted_ = false;
    TweenHandle fill_;
    std::shared_ptr<AsyncOperation> load_; // abandoned when the screen is hidden before its switch
};

} // namespace wt
