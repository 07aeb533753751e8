#pragma once

#include <vector>

#include "OpeningCutScene.h"

namespace wt {

class AudioSource;

// Level 1's opening: two shots of the rangers planning and walking to the jeep, then
// the fade at whose darkest point the level starts.
class Level1StartCutScene : public OpeningCutScene {
public:
    Ref<GameObject> camera1;
    Ref<GameObject> camera2;
    Ref<GameObject> PlaningCharaters;
    Ref<GameObject> MovingToJeepCharacters;
    Ref<GameObject> cutSceneMusic;
    std::vector<Ref<GameObject>> PlayrCars;

    Level1StartCutScene() : OpeningCutScene("Lvl_1Strt_skipIntro") {}
    static void Describe(TypeBuilder<Level1StartCutScene>& t);

    void ActivateMovingCharacters();
    void HideStartCutScene() override;

    void Start() override;
    void OnDisable() override;

private:
    const AudioSource* MusicSource() const;
    void UnloadMusicAhead();

    Subscription enableObjects_;
    Sequence FurtherShots() override;
};

} // namespace wt
