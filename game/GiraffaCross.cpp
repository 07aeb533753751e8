/*
 * Runs the crossing in two halves. StartGirffaWalk hides the HUD, shows the giraffe camera and
 * sets the herd moving; GiraffaStop then starts a coroutine that waits for the camera to end
 * before it returns the jeep and shows the endpoint.
 */
#include "GiraffaCross.h"

#include "engine/Debug.h"

#include "EventManager.h"
#include "StorySteps.h"

namespace wt {

void GiraffaCross::Describe(TypeBuilder<GiraffaCross>& t) {
    t.Field("giraffaAnims", &GiraffaCross::giraffaAnims);
    t.Field("pathFollower", &GiraffaCross::pathFollower);
    t.Field("endpoint", &GiraffaCross::endpoint);
    t.Field("giraffaCam", &GiraffaCross::giraffaCam);
    t.Method("StartGirffaWalk", &GiraffaCross::StartGirffaWalk);
    t.Method("GiraffaStop", &GiraffaCross::GiraffaStop);
    t.Method("OnCameraEnd", &GiraffaCross::OnCameraEnd);
}

void GiraffaCross::OnEnable() {
    cameraEnd_ = EventManager::onCameraEnd.Add(this, &GiraffaCross::OnCameraEnd);
    giraffaCross_ = EventManager::onGiraffaCross.Add(this, &GiraffaCross::StartGirffaWalk);
}

void GiraffaCross::Unsubscribe() {
    giraffaCross_.Reset();
    cameraEnd_.Reset();
}

void GiraffaCross::OnDisable() { Unsubscribe(); }

void GiraffaCross::OnCameraEnd() { isCamEnd = true; }

void GiraffaCross::StartGirffaWalk() {
    story::ShowHud(false);
    SetActive(giraffaCam, true);
    if (giraffaAnims) giraffaAnims->SetEnabled(true);
    if (pathFollower) pathFollower->StartMoving();
}

void GiraffaCross::GiraffaStop() {
    Debug::Log("Story: the giraffes stop on the track");
    StartCoroutine(WaitForGiraffCross());
}

Sequence GiraffaCross::WaitForGiraffCross() {
    if (giraffaAnims) giraffaAnims->Play("Eating");
    // An end raised before GiraffaStop counts too, because the flag stays set until it is cleared
    // below.
    co_await WaitUntil([this] { return isCamEnd; });
    SetActive(giraffaCam, false);
    isCamEnd = false;
    story::GiveJeepBack();
    SetActive(endpoint, true);
    Unsubscribe();
    // Comes last, once the endpoint is shown and the subscriptions are gone, so the finished
    // crossing no longer answers either event.
    gameObject().SetActive(false);
}

} // namespace wt
