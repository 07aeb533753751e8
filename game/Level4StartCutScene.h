#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 4's opening: six shots, each taking over the view from the one before; the
// helicopter joins for the last.
class Level4StartCutScene : public Component {
public:
    static constexpr double kShot1Hold = 4;

    std::vector<Ref<GameObject>> startCutSceneCameras;
    Ref<GameObject> allCams;
    Ref<GameObject> heli;
    Ref<GameObject> startText;
    Ref<GameObject> SkipButton;

    static void Describe(TypeBuilder<Level4StartCutScene>& t);

    void OnCameraEnd();
    void HideStartCutScene();
    void WatchVideoToSkipIntro();

    void Start() override;
    void OnDisable() override;

private:
    Sequence WaitForStartCutScene();
    Sequence NextShot(std::size_t shot);
    void ShowShot(std::size_t shot, bool shown);
    void SkipCutScene();
    void OnSkipIntroVideoComplete();

    bool isCamEnd = false;
};

} // namespace wt
