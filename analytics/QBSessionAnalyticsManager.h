#pragma once

#include <array>
#include <string>

#include "SessionThreshold.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Counts the seconds of real time since it started and reports the first minutes of
// play (1, 5, 10, 15, 20) as backend events through the analytics manager's gate, with
// a process-wide notification per milestone. Each milestone has its flag in the scene.
class QBSessionAnalyticsManager : public Component {
public:
    // The last manager created.
    static QBSessionAnalyticsManager* Instance() { return instance_.get(); }

    static inline Event<> on1minuteMethod;
    static inline Event<> on5minuteMethod;
    static inline Event<> on10minuteMethod;
    static inline Event<> on15minuteMethod;
    static inline Event<> on20minuteMethod;

    bool for1minutes = false;
    bool for5minutes = false;
    bool for10minutes = false;
    bool for15inutes = false;
    bool for20inutes = false;
    int currentMinutes = 0; // the last milestone reached

    static constexpr int kLastSecond = 1200;

    void Awake() override { instance_ = this; }
    void Start() override;

    static void Describe(TypeBuilder<QBSessionAnalyticsManager>& t);

private:
    struct Milestone {
        int second;
        bool QBSessionAnalyticsManager::*flag;
        SessionThreshold threshold;
        int minutes;
        Event<>* notification;
    };
    static const std::array<Milestone, 5>& milestones();

    Sequence CountSession();
    void ReachSecond(int second);
    void SendAnalytics(const std::string& eventName);

    static inline Ref<QBSessionAnalyticsManager> instance_;
};

} // namespace wt
