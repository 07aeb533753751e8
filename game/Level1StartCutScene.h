#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 1's opening: two shots of the rangers planning and walking to the jeep, then
// the fade at whose darkest point the level starts.
class Level1StartCutScene : public Component {
public:
    Ref<GameObject> camera1;
    Ref<GameObject> camera2;
    Ref<GameObject> PlaningCharaters;
    Ref<GameObject> MovingToJeepCharacters;
    Ref<GameObject> cutSceneMusic;
    Ref<GameObject> SkipButton;
    std::vector<Ref<GameObject>> PlayrCars;

    static void Describe(TypeBuilder<Level1StartCutScene>& t);

    void CameraEnd();
    void ActivateMovingCharacters();
    void HideStartCutScene();
    void WatchVideoToSkipIntro();

    void Start() override;
    void OnDisable() override;

private:
    Sequence StartCutScene();
    void SkipCutScene();
    void OnSkipIntroVideoComplete();

    bool isCameraEnd = false;
};

} // namespace wt
