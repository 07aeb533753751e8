// The session-time milestones over the first twenty minutes of real time.
#include "analytics/QBSessionAnalyticsManager.h"

#include <gtest/gtest.h>

#include "AnalyticsWorld.h"
#include "engine/Time.h"

namespace wt {
namespace {

using S = QBSessionAnalyticsManager;

// Runs one session counter through simulated seconds and compares the traces it leaves: events
// sent, notifications heard, log lines and currentMinutes. Listen must run before time is stepped,
// since a notification raised earlier is not recorded.
class SessionMilestonesTest : public AnalyticsWorld {
protected:
    // The events are static members, so they outlive the test, and their listeners capture this
    // fixture. Without the removal a later test's milestone would call into a destroyed object.
    ~SessionMilestonesTest() override {
        for (Event<>* e : Notifications()) e->RemoveAll(this);
    }
    static std::vector<Event<>*> Notifications() {
        return {&S::on1minuteMethod, &S::on5minuteMethod, &S::on10minuteMethod, &S::on15minuteMethod,
                &S::on20minuteMethod};
    }
    // Every notification writes its minute into `heard`.
    void Listen() {
        // Paired by index with Notifications(), so both lists must keep the same order and length;
        // an extra event there would read past this array.
        const int minutes[] = {1, 5, 10, 15, 20};
        std::vector<Event<>*> all = Notifications();
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i]->Add(this, std::function<void()>([this, m = minutes[i]] { heard.push_back(m); }));
    }
    // A started analytics manager and a counter with every flag set.
    S* StartCounter() {
        // The manager has to be up before the counter's half-second start, otherwise the count
        // ends there.
        StartManager();
        auto* counter = MakeObjectWith<S>("SessionAnalytics");
        counter->for1minutes = counter->for5minutes = counter->for10minutes = true;
        counter->for15inutes = counter->for20inutes = true;
        return counter;
    }

    std::vector<int> heard;
};

TEST_F(SessionMilestonesTest, AllFiveMilestonesAreSentInOrderAndThenTheCountEnds) {
    Listen();
    S* counter = StartCounter();
    EXPECT_EQ(S::Instance(), counter);
    StepSeconds(61.6); // the 0.5 s start, then one step a second from 0 to 60
    EXPECT_EQ(counter->currentMinutes, 1);
    // The total of 1361.6 s is well past the twentieth minute at 1200 s, so the exact lists below
    // also show that nothing follows the last milestone.
    StepSeconds(1300);
    const std::vector<std::string> expected{
        "analytics_backend/Session_1_Minutes", "analytics_backend/Session_5_Minutes",
        "analytics_backend/Session_10_Minutes", "analytics_backend/Session_15_Minutes",
        "analytics_backend/Session_20_Minutes"};
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(heard, (std::vector<int>{1, 5, 10, 15, 20}));
    EXPECT_EQ(counter->currentMinutes, 20);
    EXPECT_TRUE(LogContains("QB_Session_20_Minutes"));
    EXPECT_EQ(FileLines().size(), 5u);
}

TEST_F(SessionMilestonesTest, AFlagThatIsOffSuppressesOnlyItsMilestone) {
    Listen();
    S* counter = StartCounter();
    counter->for10minutes = false;
    // 651.5 s is past ten minutes (600) but short of fifteen (900). currentMinutes still reads 5,
    // so a switched-off milestone leaves it alone too.
    StepSeconds(0.5 + 1 + 650);
    EXPECT_EQ(counter->currentMinutes, 5);
    StepSeconds(600);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "analytics_backend/Session_1_Minutes", "analytics_backend/Session_5_Minutes",
                          "analytics_backend/Session_15_Minutes", "analytics_backend/Session_20_Minutes"}));
    EXPECT_EQ(heard, (std::vector<int>{1, 5, 15, 20}));
}

TEST_F(SessionMilestonesTest, ThePausePanelDoesNotStopTheCount) {
    S* counter = StartCounter();
    // With scaled time frozen, reaching minute 1 shows that the count runs on real time.
    Time::SetTimeScale(0);
    StepSeconds(62);
    EXPECT_EQ(counter->currentMinutes, 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"analytics_backend/Session_1_Minutes"}));
}

TEST_F(SessionMilestonesTest, WithoutAnAnalyticsManagerTheCountStopsAfterHalfASecond) {
    auto* counter = MakeObjectWith<S>("SessionAnalytics");
    counter->for1minutes = true;
    // Still before the half-second check, hence no log line yet. The single line after 70 more
    // seconds shows that the check is not repeated.
    StepSeconds(0.3);
    EXPECT_EQ(logLines().size(), 0u);
    StepSeconds(70);
    EXPECT_EQ(LinesContaining("QBAnalysisManager instance is null."), 1);
    EXPECT_EQ(counter->currentMinutes, 0);
    EXPECT_EQ(record->count(), 0u);
}

TEST_F(SessionMilestonesTest, ABackendFailureIsLoggedAndTheCountGoesOn) {
    S* counter = StartCounter();
    backend->SetEventFailure("backend offline");
    StepSeconds(62);
    EXPECT_TRUE(LogContains("backend offline", LogType::Error));
    EXPECT_EQ(counter->currentMinutes, 1);
    backend->SetEventFailure("");
    // 302 s in all, just past minute five. The first-minute event that failed is not sent again,
    // although currentMinutes had moved on.
    StepSeconds(240);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"analytics_backend/Session_5_Minutes"}));
}

} // namespace
} // namespace wt
