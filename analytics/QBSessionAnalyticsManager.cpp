/*
 * Runs one coroutine that counts seconds and, when the count matches a table row whose flag is
 * set, sends that milestone's event, records its minutes and raises its notification. Start
 * launches the count, which gives up if no analytics manager exists half a second later. The
 * milestones live in the table alone, so the counting code needs no change when a row does.
 */
#include "QBSessionAnalyticsManager.h"

#include "AnalyticsRoute.h"
#include "QBAnalysisManager.h"
#include "engine/Debug.h"

namespace wt {

using S = QBSessionAnalyticsManager;

const std::array<S::Milestone, 5>& QBSessionAnalyticsManager::milestones() {
    // Flags are member pointers, so one shared table serves each instance and a flag is read only
    // when its second comes.
    static const std::array<Milestone, 5> table{{
        {60, &S::for1minutes, SessionThreshold::Session_1_Minutes, 1, &on1minuteMethod},
        {300, &S::for5minutes, SessionThreshold::Session_5_Minutes, 5, &on5minuteMethod},
        {600, &S::for10minutes, SessionThreshold::Session_10_Minutes, 10, &on10minuteMethod},
        {900, &S::for15inutes, SessionThreshold::Session_15_Minutes, 15, &on15minuteMethod},
        {1200, &S::for20inutes, SessionThreshold::Session_20_Minutes, 20, &on20minuteMethod},
    }};
    return table;
}

void QBSessionAnalyticsManager::Describe(TypeBuilder<QBSessionAnalyticsManager>& t) {
    t.Field("for1minutes", &S::for1minutes);
    t.Field("for5minutes", &S::for5minutes);
    t.Field("for10minutes", &S::for10minutes);
    t.Field("for15inutes", &S::for15inutes);
    t.Field("for20inutes", &S::for20inutes);
    t.Field("currentMinutes", &S::currentMinutes);
}

void QBSessionAnalyticsManager::Start() { StartCoroutine(CountSession()); }

Sequence QBSessionAnalyticsManager::CountSession() {
    // Real time throughout: the pause panel's time scale of 0 does not stop the count.
    co_await WaitForSecondsRealtime(0.5);
    currentMinutes = 0;
    if (!QBAnalysisManager::CheckedInstance()) co_return;
    // The bound is inclusive because the last row sits at 1200; stopping one short would lose the
    // 20-minute milestone.
    for (int i = 0; i <= kLastSecond; ++i) {
        co_await WaitForSecondsRealtime(1);
        ReachSecond(i);
    }
}

void QBSessionAnalyticsManager::ReachSecond(int second) {
    for (const Milestone& m : milestones()) {
        if (m.second != second || !(this->*m.flag)) continue;
        SendAnalytics(std::string(SessionThresholdName(m.threshold)));
        // Set before the notification, so its listeners read the new value. With for5minutes off
        // it goes from 1 straight to 10.
        currentMinutes = m.minutes;
        if (!m.notification->empty()) m.notification->Invoke();
    }
}

void QBSessionAnalyticsManager::SendAnalytics(const std::string& eventName) {
    if (!QBAnalysisManager::CheckedInstance()) return; // its error line says a manager is missing
    AnalyticsRoute::Send(AnalyticsRoute::Gate::BackendReady, eventName, {}, "QB_" + eventName);
}

} // namespace wt
