#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 5's opening: one shot, then the fade at whose darkest point the level starts.
class Level5StartCutscene : public Component {
public:
    Ref<GameObject> SkipButton;

    static void Describe(TypeBuilder<Level5StartCutscene>& t);

    void OnCameraEnd();
    void HideStartCutScene();
    void WatchVideoToSkipIntro();

    void Start() override;
    void OnDisable() override;

private:
    Sequence WaitForStartCutScene();
    void SkipCutScene();
    void OnSkipIntroVideoComplete();

    bool isCamEnd = false;
};

} // namespace wt
