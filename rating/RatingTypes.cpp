/*
 * Binds four rating component types to the names they are registered under; each string repeats
 * its class name, so renaming a class leaves the string behind.
 */
#include "RatingTypes.h"

#include "IOSRateMenuSupportManager.h"
#include "InappReviewManager.h"
#include "NativeAndroidRateDialogListener.h"
#include "RateUsPanelLink.h"
#include "engine/Registry.h"

namespace wt {

void RegisterRatingTypes() {
    Registry::Register<NativeAndroidRateDialogListener>("NativeAndroidRateDialogListener");
    Registry::Register<InappReviewManager>("InappReviewManager");
    Registry::Register<IOSRateMenuSupportManager>("IOSRateMenuSupportManager");
    Registry::Register<RateUsPanelLink>("RateUsPanelLink");
}

} // namespace wt
