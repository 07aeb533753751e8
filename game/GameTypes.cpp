/*
 * Fills the registry with the component types that content can name, by way of one function that
 * makes a flat list of calls. The vehicle and motion types are brought in first through their own
 * functions, and the gameplay types follow one by one. Each call ties a C++ class, given as the
 * template argument, to a string.
 */
#include "GameTypes.h"

#include "AudioFader.h"
#include "AutopilotRoute.h"
#include "CoinPackGrant.h"
#include "ShotSubject.h"
#include "CutSceneCameraEvent.h"
#include "DeAttachPoint.h"
#include "FinishPoint.h"
#include "GameManager.h"
#include "JeepController.h"
#include "JeepRecovery.h"
#include "ParticleEffect.h"
#include "AudioManager.h"
#include "EnableCheckpoint.h"
#include "EnableText.h"
#include "FadeInOut.h"
#include "HideObject.h"
#include "PanelPages.h"
#include "LevelComplete.h"
#include "LoadingScreenSwitch.h"
#include "RotateFans.h"
#include "StallHint.h"
#include "UIManager.h"
#include "UITextTypeWriter.h"
#include "Level1StartCutScene.h"
#include "HelpGirl.h"
#include "Level2Start.h"
#include "EnableGorrila.h"
#include "GorrilaCutScene.h"
#include "GorrilaDeath.h"
#include "Level_2.h"
#include "Level2End.h"
#include "Level3StartCutScene.h"
#include "GiraffaCross.h"
#include "Level3End.h"
#include "Level4StartCutScene.h"
#include "ArmyCheckPost.h"
#include "NoFuel.h"
#include "Level4End.h"
#include "Level5StartCutscene.h"
#include "Memories.h"
#include "Level5End.h"
#include "ScreenshotHandler.h"
#include "GuideTarget.h"
#include "CheckpointGuide.h"
#include "Speedometer.h"
#include "GatePassFeedback.h"
#include "KeyboardShortcuts.h"
#include "HelpOverlay.h"
#include "PhotoPreview.h"
#include "engine/Registry.h"
#include "motion/MotionTypes.h"
#include "vehicle/VehicleTypes.h"

namespace wt {

// A new component needs its header included above and a line here. The compiler does not check the
// string against the class, so a slip in it still builds and shows up only when content asks for
// the name.
void RegisterGameTypes() {
    RegisterVehicleTypes(); // jeep templates name bodies, colliders and the vehicle too
    RegisterMotionTypes();  // level templates move cameras and figures along paths
    Registry::Register<AudioManager>("AudioManager");
    Registry::Register<AudioFader>("AudioFader");
    Registry::Register<UIManager>("UIManager");
    Registry::Register<FadeInOut>("FadeInOut");
    Registry::Register<UITextTypeWriter>("UITextTypeWriter");
    Registry::Register<HideObject>("HideObject");
    Registry::Register<CoinPackGrant>("CoinPackGrant");
    Registry::Register<PanelPages>("PanelPages");
    Registry::Register<EnableText>("EnableText");
    Registry::Register<RotateFans>("RotateFans");
    Registry::Register<EnableCheckpoint>("EnableCheckpoint");
    Registry::Register<LevelComplete>("LevelComplete");
    Registry::Register<LoadingScreenSwitch>("LoadingScreenSwitch");
    // The class can be renamed freely as long as this string stays, since content knows the string
    // and not the C++ name.
    Registry::Register<GameManager>("GameManager");
    Registry::Register<JeepController>("JeepController");
    Registry::Register<JeepRecovery>("JeepRecovery");
    Registry::Register<StallHint>("StallHint");
    Registry::Register<ParticleEffect>("ParticleEffect");
    Registry::Register<DeAttachPoint>("DeAttachPoint");
    Registry::Register<FinishPoint>("FinishPoint");
    Registry::Register<CutSceneCameraEvent>("CutSceneCameraEvent");
    Registry::Register<AutopilotRoute>("AutopilotRoute");
    Registry::Register<ShotSubject>("ShotSubject");
    Registry::Register<Level1StartCutScene>("Level1StartCutScene");
    Registry::Register<HelpGirl>("HelpGirl");
    Registry::Register<Level2Start>("Level2Start");
    // The spelling in this and the next two strings is part of what content has to match.
    // Correcting it here alone would leave content asking for a name that is not registered.
    Registry::Register<EnableGorrila>("EnableGorrila");
    Registry::Register<GorrilaCutScene>("GorrilaCutScene");
    Registry::Register<GorrilaDeath>("GorrilaDeath");
    // Level_2, Level2Start and Level2End are three separate types with similar names. Each needs
    // its own entry, and none stands in for another.
    Registry::Register<Level_2>("Level_2");
    Registry::Register<Level2End>("Level2End");
    Registry::Register<Level3StartCutScene>("Level3StartCutScene");
    // This spelling is also fixed by content, like the names of the gorilla types above.
    Registry::Register<GiraffaCross>("GiraffaCross");
    Registry::Register<Level3End>("Level3End");
    Registry::Register<Level4StartCutScene>("Level4StartCutScene");
    Registry::Register<ArmyCheckPost>("ArmyCheckPost");
    Registry::Register<NoFuel>("NoFuel");
    Registry::Register<Level4End>("Level4End");
    // The second s of Cutscene is lower case here, unlike in the Level1, Level3 and Level4
    // entries, and the string follows the class.
    Registry::Register<Level5StartCutscene>("Level5StartCutscene");
    Registry::Register<Memories>("Memories");
    Registry::Register<Level5End>("Level5End");
    Registry::Register<ScreenshotHandler>("ScreenshotHandler");
    // A guide target announces through its static onReached event that it was reached, and
    // GatePassFeedback, registered below, listens to it.
    Registry::Register<GuideTarget>("GuideTarget");
    Registry::Register<CheckpointGuide>("CheckpointGuide");
    Registry::Register<Speedometer>("Speedometer");
    Registry::Register<GatePassFeedback>("GatePassFeedback");
    Registry::Register<KeyboardShortcuts>("KeyboardShortcuts");
    Registry::Register<HelpOverlay>("HelpOverlay");
    Registry::Register<PhotoPreview>("PhotoPreview");
}

} // namespace wt
