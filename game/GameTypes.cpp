#include "GameTypes.h"

#include "AudioFader.h"
#include "AutopilotRoute.h"
#include "CutSceneCameraEvent.h"
#include "DeAttachPoint.h"
#include "FinishPoint.h"
#include "GameManager.h"
#include "JeepController.h"
#include "LevelOpeningShot.h"
#include "ParticleEffect.h"
#include "AudioManager.h"
#include "EnableCheckpoint.h"
#include "EnableText.h"
#include "FadeInOut.h"
#include "HideObject.h"
#include "LevelComplete.h"
#include "LoadingScreenSwitch.h"
#include "RotateFans.h"
#include "UIManager.h"
#include "UITextTypeWriter.h"
#include "engine/Registry.h"
#include "motion/MotionTypes.h"
#include "vehicle/VehicleTypes.h"

namespace wt {

void RegisterGameTypes() {
    RegisterVehicleTypes(); // jeep templates name bodies, colliders and the vehicle too
    RegisterMotionTypes();  // level templates move cameras and figures along paths
    Registry::Register<AudioManager>("AudioManager");
    Registry::Register<AudioFader>("AudioFader");
    Registry::Register<UIManager>("UIManager");
    Registry::Register<FadeInOut>("FadeInOut");
    Registry::Register<UITextTypeWriter>("UITextTypeWriter");
    Registry::Register<HideObject>("HideObject");
    Registry::Register<EnableText>("EnableText");
    Registry::Register<RotateFans>("RotateFans");
    Registry::Register<EnableCheckpoint>("EnableCheckpoint");
    Registry::Register<LevelComplete>("LevelComplete");
    Registry::Register<LoadingScreenSwitch>("LoadingScreenSwitch");
    Registry::Register<GameManager>("GameManager");
    Registry::Register<JeepController>("JeepController");
    Registry::Register<ParticleEffect>("ParticleEffect");
    Registry::Register<DeAttachPoint>("DeAttachPoint");
    Registry::Register<FinishPoint>("FinishPoint");
    Registry::Register<CutSceneCameraEvent>("CutSceneCameraEvent");
    Registry::Register<LevelOpeningShot>("LevelOpeningShot");
    Registry::Register<AutopilotRoute>("AutopilotRoute");
}

} // namespace wt
