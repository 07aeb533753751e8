/*
 * Makes the native-ad holder, its view and the billboard components known to the engine's registry
 * by name. The five level templates are registered one by one, so a further template needs its own
 * line as well as its class.
 */
#include "BillboardTypes.h"

#include "CheckLogo.h"
#include "ImmersiveLevel.h"
#include "NativeAdExitHandler.h"
#include "engine/Registry.h"
#include "services/NativeAdHolder.h"
#include "services/NativeAdView.h"

namespace wt {

void RegisterBillboardTypes() {
    Registry::Register<NativeAdHolder>("NativeAdHolder");
    Registry::Register<NativeAdView>("NativeAdView");
    Registry::Register<Immersive_Level1>("Immersive_Level1");
    Registry::Register<Immersive_Level2>("Immersive_Level2");
    Registry::Register<Immersive_Level3>("Immersive_Level3");
    Registry::Register<Immersive_Level4>("Immersive_Level4");
    Registry::Register<Immersive_Level5>("Immersive_Level5");
    Registry::Register<NativeAdExitHandler>("NativeAdExitHandler");
    Registry::Register<CheckLogo>("CheckLogo");
}

} // namespace wt
