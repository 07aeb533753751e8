#include "InternetAvailabilityTestScript.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "services/NativeAlertService.h"
#include "services/NetworkReachabilityService.h"
#include "services/Services.h"

namespace wt {

void InternetAvailabilityTestScript::Awake() { instance = this; }

void InternetAvailabilityTestScript::Start() { ScheduleInternet(); }

void InternetAvailabilityTestScript::ScheduleInternet() {
    // A retry while online must not start a second polling chain.
    CancelInvoke("Internet");
    Invoke("Internet", 0, [this] { CheckConnection(); });
}

void InternetAvailabilityTestScript::CheckConnection() {
    if (Services::Get<NetworkReachabilityService>().internetReachability() == NetworkReachability::NotReachable)
        WhileOffline();
    else
        WhileOnline();
}

void InternetAvailabilityTestScript::Retry_Btn_Clicked() { CheckConnection(); }

void InternetAvailabilityTestScript::WhileOffline() {
    Debug::Log("No internet connection");
    // A retry while our alert is still up keeps that one instead of stacking another.
    if (!alert || !alert->isOpen()) {
        alert = Services::Get<NativeAlertService>().ShowAlert(kAlertTitle, kAlertMessage, "OK");
        alert->onDismissed.Add(this, &InternetAvailabilityTestScript::OnAlertClosed);
    }
    if (timeScaleActive && Time::timeScale() == 1.0f) {
        Time::SetTimeScale(0);
        frozeGame_ = true;
    }
}

void InternetAvailabilityTestScript::WhileOnline() {
    // Only a game this checker froze is restarted: a pause screen's time scale 0 is left alone.
    if (!isPause && timeScaleActive && frozeGame_ && Time::timeScale() == 0.0f) Time::SetTimeScale(1);
    frozeGame_ = false;
    ScheduleInternet();
}

void InternetAvailabilityTestScript::OnAlertClosed() {
    std::shared_ptr<NativeAlert> closed = std::move(alert); // alive until its raise is over
    closed->onDismissed.Remove(this, &InternetAvailabilityTestScript::OnAlertClosed);
    CheckConnection();
}

void InternetAvailabilityTestScript::Describe(TypeBuilder<InternetAvailabilityTestScript>& t) {
    t.Field("isPause", &InternetAvailabilityTestScript::isPause);
    t.Field("timeScaleActive", &InternetAvailabilityTestScript::timeScaleActive);
    t.Method("CheckConnection", &InternetAvailabilityTestScript::CheckConnection);
    t.Method("Retry_Btn_Clicked", &InternetAvailabilityTestScript::Retry_Btn_Clicked);
}

} // namespace wt
