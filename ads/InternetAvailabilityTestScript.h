#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

class NativeAlert;

// The connectivity checker a screen carries: polls the network every frame while online;
// offline, it opens the "No Internet Connection" alert, may freeze the game, and checks
// again once the alert is closed.
class InternetAvailabilityTestScript : public Component {
public:
    static constexpr const char* kAlertTitle = "No Internet Connection";
    static constexpr const char* kAlertMessage = "Check Your Internet Connection And Try Again.";

    // The checker created last.
    static inline Ref<InternetAvailabilityTestScript> instance;

    // Authored.
    bool isPause = false;         // a restored connection leaves a frozen game frozen; the timer advert waits
    bool timeScaleActive = false; // freeze the game while offline, restart it when back online

    void Awake() override;
    void Start() override;

    void CheckConnection();
    void Retry_Btn_Clicked();

    // For tests and the driver: the offline alert now open, if any.
    const std::shared_ptr<NativeAlert>& openAlert() const { return alert; }

    static void Describe(TypeBuilder<InternetAvailabilityTestScript>& t);

private:
    void ScheduleInternet();
    void WhileOffline();
    void WhileOnline();
    void OnAlertClosed();

    std::shared_ptr<NativeAlert> alert;
    bool frozeGame_ = false; // this checker, not a pause screen, set the time scale to 0
};

} // namespace wt
