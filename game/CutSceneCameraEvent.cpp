/*
 * Turns a shot's calls into EventManager events or a screenshot request, so the shot needs no
 * reference to whoever listens.
 */
#include "CutSceneCameraEvent.h"

#include "EventManager.h"
#include "ScreenshotHandler.h"

namespace wt {

void CutSceneCameraEvent::Describe(TypeBuilder<CutSceneCameraEvent>& t) {
    t.Method("OnCamera1_End", &CutSceneCameraEvent::OnCamera1_End);
    t.Method("EnbaleObjects", &CutSceneCameraEvent::EnbaleObjects);
    t.Method("TakeScreenshot", &CutSceneCameraEvent::TakeScreenshot);
}

// FinishPoint listens for this during its cutscene and sets the flag it hands to PlayShots.
void CutSceneCameraEvent::OnCamera1_End() { EventManager::Raise(EventManager::onCameraEnd); }
void CutSceneCameraEvent::EnbaleObjects() { EventManager::Raise(EventManager::onEnableCameraObjects); }

void CutSceneCameraEvent::TakeScreenshot() {
    // With no handler present the capture is skipped.
    if (ScreenshotHandler* album = ScreenshotHandler::instance.get()) album->CaptureScreenshot_Camera();
}

} // namespace wt
