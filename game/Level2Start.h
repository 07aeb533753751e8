#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 2's opening: two shots; the characters switch when the first one ends.
class Level2Start : public Component {
public:
    Ref<GameObject> camera1;
    Ref<GameObject> camera2;
    Ref<GameObject> PlaningCharaters;
    Ref<GameObject> MovingToJeepCharacters;
    Ref<GameObject> SkipButton;

    static void Describe(TypeBuilder<Level2Start>& t);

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
