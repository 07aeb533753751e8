/*
 * Listens to AdController's notifications and logs them, with extra work for two: the review
 * prompt may open a rate dialog, and fetched remote data updates a sample number. Awake() settles
 * which object is the single instance, and OnEnable() subscribes only that one, so Awake() has to
 * come first. OnDisable() takes the subscriptions back.
 */
#include "PluginCallbacksTest.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "config/AdConstants.h"
#include "AdController.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "services/RemoteConfigService.h"
#include "services/Services.h"

namespace wt {

void PluginCallbacksTest::Describe(TypeBuilder<PluginCallbacksTest>& t) {
    t.Field("dummyRemoteKey", &PluginCallbacksTest::dummyRemoteKey);
    t.Field("dummyDefaultRemoteValue", &PluginCallbacksTest::dummyDefaultRemoteValue);
    t.Method("EarnedReward", &PluginCallbacksTest::EarnedReward);
    t.Method("CancelRewardedAd", &PluginCallbacksTest::CancelRewardedAd);
    t.Method("NoRewardedVideo", &PluginCallbacksTest::NoRewardedVideo);
    t.Method("promptReviewDialog", &PluginCallbacksTest::promptReviewDialog);
}

// Returns null after logging an error when no instance is live, so callers must test the result.
PluginCallbacksTest* PluginCallbacksTest::CheckedInstance() {
    if (PluginCallbacksTest* live = instance_.get()) return live;
    Debug::LogError("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return nullptr;
}

void PluginCallbacksTest::Awake() {
    // The first live instance keeps its place. A later one destroys its whole scene object and
    // returns before it can register or be kept across scene loads.
    if (PluginCallbacksTest* live = instance_.get(); live && live != this) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
    SceneManager::DontDestroyOnLoad(&gameObject());
}

void PluginCallbacksTest::OnEnable() {
    // A duplicate is on its way out: it must not log every notification twice meanwhile.
    if (instance_.get() != this) return;
    AdController::gaveRewardMethod.Add(this, &PluginCallbacksTest::EarnedReward);
    AdController::noRewardedVideoMethod.Add(this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::cancelRewardedAdMethod.Add(this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::reviewDialogMethod.Add(this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onRemoteConfigSuccess.Add(this, &PluginCallbacksTest::OnRemoteDataFetched);
}

void PluginCallbacksTest::OnDisable() {
    // The same object and method pairs as in OnEnable(), but without the instance check, so a
    // duplicate may ask to remove handlers it never added. A subscription added there needs its
    // removal here.
    AdController::gaveRewardMethod.Remove(this, &PluginCallbacksTest::EarnedReward);
    AdController::noRewardedVideoMethod.Remove(this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::cancelRewardedAdMethod.Remove(this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::reviewDialogMethod.Remove(this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onRemoteConfigSuccess.Remove(this, &PluginCallbacksTest::OnRemoteDataFetched);
}

void PluginCallbacksTest::EarnedReward() { Debug::Log("========== Earned Reward ================="); }

void PluginCallbacksTest::CancelRewardedAd() { Debug::Log("========== Cancel Reward ================="); }

void PluginCallbacksTest::NoRewardedVideo() {
    Debug::Log("=========================================================== No "
               "Rewards===========================================================");
}

void PluginCallbacksTest::promptReviewDialog() {
    // When the rate menu is not due, nothing below happens and the banner stays as it is.
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Debug::Log("Rate event called");
    const bool portrait = Application::orientation() == ScreenOrientation::Portrait;
    // If the dialog fails to load, none is opened, but the native banner is still hidden below.
    if (auto dialog = Resources::Load(portrait ? kPortraitRateDialog : kRateDialog)) Instantiate(*dialog);
    if (AdController* ads = AdController::Instance()) ads->HideBannerAd(BannerAdTypes::NATIVE);
}

// The values passed in are not used; ReadDummyRemoteValue() asks the service for the full set
// instead.
void PluginCallbacksTest::OnRemoteDataFetched(const RemoteValues&) {
    Debug::Log("PluginCallbacksTest: remote data fetched on the user side");
    try {
        ReadDummyRemoteValue();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error Occur: ") + e.what());
    }
}

// Goes through all remote values without stopping at a match, so the last matching one stays. If a
// later match throws, a number stored by an earlier one is kept.
void PluginCallbacksTest::ReadDummyRemoteValue() {
    for (const auto& [key, value] : Services::Get<RemoteConfigService>().GetAll()) {
        // Looks for the remote key inside dummyRemoteKey, not the other way round: with
        // "coins_max" there, the keys "coins" and "coins_max" both match, but "coins_max_2" does
        // not.
        if (dummyRemoteKey.find(key) == std::string::npos) continue;
        // Drops the fraction towards zero, so 7.9 gives 7 and -7.9 gives -7. As this comes before
        // the range check, 2147483647.5 still fits as 2147483647, while 2147483648 throws.
        const double number = std::trunc(value.DoubleValue());
        // Outside int the conversion is undefined: a wrong remote value is an error like any other.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw std::out_of_range("'" + key + "' is out of range for a whole number: " + value.StringValue());
        dummyDefaultRemoteValue = static_cast<int>(number);
    }
}

} // namespace wt
