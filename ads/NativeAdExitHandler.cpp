/*
 * Follows the ad holder on its own object. Awake() finds the holder and Start() subscribes to its
 * events, so an impression becomes a custom event. The player leaving the trigger starts a delayed
 * re-arm of the holder.
 */
#include "NativeAdExitHandler.h"

#include "AdsManager.h"
#include "engine/Debug.h"
#include "physics/Collider.h"

namespace wt {

void NativeAdExitHandler::Awake() { nativeAdHolder_ = GetComponent<NativeAdHolder>(); }

void NativeAdExitHandler::Start() {
    if (!nativeAdHolder_) {
        Debug::LogError("NativeAdExitHandler on " + gameObject().path() + " has no ad holder on its object");
        return;
    }
    nativeAdHolder_->OnAdImpression.Add(this, &NativeAdExitHandler::AdImpression);
    nativeAdHolder_->OnAdPaid.Add(this, &NativeAdExitHandler::AdPaid);
}

void NativeAdExitHandler::AdImpression() {
    Debug::Log("Ad impression event received!");
    if (AdsManager* ads = AdsManager::Instance())
        ads->CustomEvent("Imersive_ad_" + nativeAdHolder_->adTag + "_billBoard");
}

// Revenue of native adverts is booked by the SDK itself.
void NativeAdExitHandler::AdPaid(const AdInfo&) {}

// Each exit starts its own wait: exits at 0 s and 5 s re-arm at about 15 s and 20 s.
void NativeAdExitHandler::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) StartCoroutine(RearmAfterPass());
}

Sequence NativeAdExitHandler::RearmAfterPass() {
    co_await WaitForSeconds(kRearmDelaySeconds);
    Debug::Log("RearmFetchByTrigger: " + gameObject().name());
    // Start() only logs a missing holder, so the trigger can still lead here without one.
    if (nativeAdHolder_) nativeAdHolder_->RearmFetchByTrigger();
}

} // namespace wt
