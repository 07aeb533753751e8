#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/ConfigValue.h"

namespace wt {

// A long-lived listener of the ad controller's notifications for the ad test screen, and
// the example of a game subscribing to the controller directly: it logs the reward
// outcomes, opens the rate-us dialog when asked and reads one remote value.
class PluginCallbacksTest : public Component {
public:
    using RemoteValues = std::map<std::string, ConfigValue>;

    std::string dummyRemoteKey;
    int dummyDefaultRemoteValue = 0;

    static constexpr const char* kPortraitRateDialog = "PotraitNativeAndroidRateDialogMenu";
    static constexpr const char* kRateDialog = "NativeAndroidRateDialogMenu";

    // The registered listener; logs an error when there is none.
    static PluginCallbacksTest* CheckedInstance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void EarnedReward();
    void CancelRewardedAd();
    void NoRewardedVideo();
    void promptReviewDialog();
    // Reads the remote-config service's current values, not the passed ones.
    void OnRemoteDataFetched(const RemoteValues& values);

    static void Describe(TypeBuilder<PluginCallbacksTest>& t);

private:
    void ReadDummyRemoteValue();

    static inline Ref<PluginCallbacksTest> instance_;
};

} // namespace wt
