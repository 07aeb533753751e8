/*
 * Supplies the second shot, which OpeningCutScene plays between the first camera end and the fade.
 */
#include "Level3StartCutScene.h"

#include "ActiveState.h"

namespace wt {

void Level3StartCutScene::Describe(TypeBuilder<Level3StartCutScene>& t) {
    t.Field("cam1", &Level3StartCutScene::cam1);
    t.Field("cam2", &Level3StartCutScene::cam2);
    t.Field("travlingCharacter", &Level3StartCutScene::travlingCharacter);
    DescribeOpening(t, "CameraEnd");
}

Sequence Level3StartCutScene::FurtherShots() {
    // Still true from the first shot; left so, the wait below would end at once.
    isCameraEnd = false;
    SetActive(travlingCharacter, true);
    SetActive(cam2, true);
    SetActive(cam1, false);
    co_await WaitForCameraEnd();
}

} // namespace wt
