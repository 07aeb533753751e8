/*
 * Runs the closing scene as one coroutine, started on enable, that moves through cutSceneCameras 0
 * to 3. Events reach it through two flags: OnCameraEnd sets isCamEnd, which is handed to
 * PlayShots, and ShowFuelSoldier sets showFuelsoldier at a fade-in. The last step subscribes the
 * level-complete screen to the next fade-in. OnPathEnd works beside the coroutine and changes only
 * who talks.
 */
#include "Level4End.h"

#include "AudioManager.h"
#include "EventManager.h"
#include "PlayShots.h"
#include "StorySteps.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "motion/PathFollower.h"

namespace wt {

void Level4End::Describe(TypeBuilder<Level4End>& t) {
    t.Field("cutSceneCameras", &Level4End::cutSceneCameras);
    t.Field("helicopter", &Level4End::helicopter);
    t.Field("girl", &Level4End::girl);
    t.Field("male", &Level4End::male);
    t.Field("fuelCaneSoldier", &Level4End::fuelCaneSoldier);
    t.Field("PlayerJeeps", &Level4End::PlayerJeeps);
    t.Method("OnCameraEnd", &Level4End::OnCameraEnd);
    t.Method("ShowFuelSoldier", &Level4End::ShowFuelSoldier);
    t.Method("OnPathEnd", &Level4End::OnPathEnd);
    t.Method("LevelCompleteUI", &Level4End::LevelCompleteUI);
    t.Method("ShowAdscreen", &Level4End::ShowAdscreen);
}

void Level4End::OnEnable() {
    cameraEnd_ = EventManager::onCameraEnd.Add(this, &Level4End::OnCameraEnd);
    story::ShowPlayerModel(PlayerJeeps);
    StartCoroutine(WaitForEnd());
}

void Level4End::OnDisable() { cameraEnd_.Reset(); }

void Level4End::OnCameraEnd() { isCamEnd = true; }

// A missing figure, or one without an Animator, is passed over, so callers need no checks.
void Level4End::SetTalk(const Ref<GameObject>& figure, bool talking) {
    if (!figure) return;
    if (auto* animator = figure->GetComponentInChildren<Animator>(true)) animator->SetBool("talk", talking);
}

Sequence Level4End::WaitForEnd() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->FadeInAudio(1);
    std::vector<ShotCut> toTheFuel;
    // The cuts only switch objects and start things; each captures this, so the component must
    // outlive the sequence.
    toTheFuel.push_back({.hold = 3, .cut = [this] {
                             story::ShowShot(cutSceneCameras, 0, false);
                             story::ShowShot(cutSceneCameras, 1, true);
                             if (girl) {
                                 if (auto* walk = girl->GetComponentInChildren<PathFollower>(true)) walk->StartMoving();
                             }
                             SetTalk(girl, true);
                         }});
    toTheFuel.push_back({.cut = [this] {
        SetActive(helicopter, true);
        story::ShowShot(cutSceneCameras, 1, false);
        story::ShowShot(cutSceneCameras, 2, true);
    }});
    toTheFuel.push_back({.cut = [this] {
        // Subscribed before the fade starts, so that its fade-in cannot be missed.
        fuelSoldier_.Add(EventManager::onFadeIn.Add(this, &Level4End::ShowFuelSoldier));
        story::StartFade();
    }});
    co_await PlayShots(isCamEnd, std::move(toTheFuel));

    // Holds the soldier and camera 3 back until the fade-in, so the change from camera 2 happens
    // under the fade.
    co_await WaitUntil([this] { return showFuelsoldier; });
    showFuelsoldier = false;
    SetActive(fuelCaneSoldier, true);
    story::ShowShot(cutSceneCameras, 2, false);
    story::ShowShot(cutSceneCameras, 3, true);
    std::vector<ShotCut> lastShot;
    lastShot.push_back({.cut = [this] { CompleteOnNextFadeIn(); }});
    co_await PlayShots(isCamEnd, std::move(lastShot));
    co_await FadeIntoCompletion(1);
}

// Shows no soldier itself: it raises the flag that WaitForEnd is waiting on and silences the
// helicopter, if it has a sound.
void Level4End::ShowFuelSoldier() {
    showFuelsoldier = true;
    if (helicopter) {
        if (auto* sound = helicopter->GetComponentInChildren<AudioSource>(true)) sound->SetEnabled(false);
    }
}

// Hands the conversation over: the male starts talking and the girl, set talking when her walk
// began, stops.
void Level4End::OnPathEnd() {
    SetTalk(male, true);
    SetTalk(girl, false);
}

} // namespace wt
