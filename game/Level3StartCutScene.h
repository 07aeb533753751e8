#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 3's opening: two shots; the travelling character joins for the second.
class Level3StartCutScene : public Component {
public:
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;
    Ref<GameObject> travlingCharacter;
    Ref<GameObject> SkipButton;

    static void Describe(TypeBuilder<Level3StartCutScene>& t);

    void CameraEnd();
    void HideStartCutScene();
    void WatchVideoToSkipIntro();

    void Start() override;
    void OnDisable() override;

private:
    Sequence StartCutScene();
    void SkipCutScene();
    void OnSkipIntroVideoComplete();

    bool isCamEnd = false;
};

} // namespace wt
