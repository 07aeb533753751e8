#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A level's opening cutscene: the skip control shows while the shots play; the last
// shot's end, or a rewarded skip at any time, fades to the level, which starts at the
// darkest point of the fade. Each level adds its own shots.
class OpeningCutScene : public Component {
public:
    Ref<GameObject> SkipButton;

    virtual void CameraEnd();
    virtual void HideStartCutScene();
    void WatchVideoToSkipIntro();

    void Start() override;
    void OnDisable() override;

protected:
    explicit OpeningCutScene(const char* skipPlacement) : skipPlacement_(skipPlacement) {}

    // What content binds on every opening; cameraEnd is the level's own name for CameraEnd.
    template <class T>
    static void DescribeOpening(TypeBuilder<T>& t, const char* cameraEnd) {
        t.Field("SkipButton", &OpeningCutScene::SkipButton);
        t.Method(cameraEnd, &OpeningCutScene::CameraEnd);
        t.Method("HideStartCutScene", &OpeningCutScene::HideStartCutScene);
        t.Method("WatchVideoToSkipIntro", &OpeningCutScene::WatchVideoToSkipIntro);
        t.Method("OnSkipIntroVideoComplete", &OpeningCutScene::OnSkipIntroVideoComplete);
    }

    // The shots after the first, which is active in the template; none by default.
    virtual Sequence FurtherShots();
    WaitAwaiter WaitForCameraEnd();
    // The end step: clears the flag, then fades to the level.
    virtual void SkipCutScene();
    void FadeToLevel();

    bool isCameraEnd = false;
    Subscription cameraEnd_;

private:
    Sequence StartCutScene();
    void OnSkipIntroVideoComplete();

    const char* skipPlacement_;
    Subscriptions hideCutScene_;
};

} // namespace wt
