#include "CutSceneCameraEvent.h"

#include "EventManager.h"

namespace wt {

void CutSceneCameraEvent::Describe(TypeBuilder<CutSceneCameraEvent>& t) {
    t.Method("OnCamera1_End", &CutSceneCameraEvent::OnCamera1_End);
    t.Method("EnbaleObjects", &CutSceneCameraEvent::EnbaleObjects);
}

void CutSceneCameraEvent::OnCamera1_End() { EventManager::onCameraEnd.Invoke(); }
void CutSceneCameraEvent::EnbaleObjects() { EventManager::onEnableCameraObjects.Invoke(); }

} // namespace wt
