#include "Level1StartCutScene.h"

#include "EventManager.h"
#include "StorySteps.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"

namespace wt {

void Level1StartCutScene::Describe(TypeBuilder<Level1StartCutScene>& t) {
    t.Field("camera1", &Level1StartCutScene::camera1);
    t.Field("camera2", &Level1StartCutScene::camera2);
    t.Field("PlaningCharaters", &Level1StartCutScene::PlaningCharaters);
    t.Field("MovingToJeepCharacters", &Level1StartCutScene::MovingToJeepCharacters);
    t.Field("cutSceneMusic", &Level1StartCutScene::cutSceneMusic);
    t.Field("PlayrCars", &Level1StartCutScene::PlayrCars);
    t.Method("ActivateMovingCharacters", &Level1StartCutScene::ActivateMovingCharacters);
    DescribeOpening(t, "CameraEnd");
}

void Level1StartCutScene::Start() {
    isCameraEnd = false;
    enableObjects_ = EventManager::onEnableCameraObjects.Add(this, &Level1StartCutScene::ActivateMovingCharacters);
    story::ShowPlayerModel(PlayrCars);
    // The music of the second shot is made while the first one runs.
    if (const AudioSource* music = MusicSource()) AudioMixer::Current().LoadAudioData(music->clip);
    OpeningCutScene::Start();
}

const AudioSource* Level1StartCutScene::MusicSource() const {
    return cutSceneMusic ? cutSceneMusic->GetComponent<AudioSource>() : nullptr;
}

void Level1StartCutScene::UnloadMusicAhead() {
    if (const AudioSource* music = MusicSource()) AudioMixer::Current().UnloadAudioData(music->clip);
}

void Level1StartCutScene::OnDisable() {
    UnloadMusicAhead(); // skipped, or the level left before the music played
    // The whole events go, other scripts' subscriptions with them: later levels rely on a clean slate.
    EventManager::Clear(EventManager::onCameraEnd);
    EventManager::Clear(EventManager::onEnableCameraObjects);
}

void Level1StartCutScene::ActivateMovingCharacters() {
    SetActive(PlaningCharaters, false);
    SetActive(MovingToJeepCharacters, true);
}

Sequence Level1StartCutScene::FurtherShots() {
    isCameraEnd = false;
    SetActive(cutSceneMusic, true);
    UnloadMusicAhead(); // the source has it now
    SetActive(camera2, true);
    SetActive(camera1, false);
    co_await WaitForCameraEnd();
}

void Level1StartCutScene::HideStartCutScene() {
    Debug::Log("HideStartCutScene");
    OpeningCutScene::HideStartCutScene();
}

} // namespace wt
