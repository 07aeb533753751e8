// The one road of named events: which gate lets what through, and what a refusal leaves.
#include <gtest/gtest.h>

#include "AnalyticsWorld.h"
#include "analytics/AnalyticsRoute.h"

namespace wt {
namespace {

using Gate = AnalyticsRoute::Gate;

// Sends named events straight through AnalyticsRoute and checks the returned flag, the record and
// the log together. A BackendReady event passes once the manager's start-up has run, while an Open
// event needs no manager at all. A refusal by the backend is reported as false and logged as an
// error.
class AnalyticsRouteTest : public AnalyticsWorld {};

TEST_F(AnalyticsRouteTest, AGatedEventWaitsForTheBackendStartUpAnOpenOneNever) {
    enum class World { NoManager, ManagerNotStarted, ManagerStarted };
    struct Row {
        World world;
        bool gatedSent;
    };
    const Row rows[] = {{World::NoManager, false}, {World::ManagerNotStarted, false}, {World::ManagerStarted, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.world));
        if (row.world == World::ManagerNotStarted) LoadManager();
        if (row.world == World::ManagerStarted) StartManager();
        const std::uint64_t mark = record->count();
        EXPECT_EQ(AnalyticsRoute::Send(Gate::BackendReady, "Gated", {}, "QB_Gated"), row.gatedSent);
        EXPECT_TRUE(AnalyticsRoute::Send(Gate::Open, "Open", {{"price", 1.5}}));
        std::vector<std::string> sent;
        for (const auto& e : record->Since(mark, nullptr)) sent.push_back(e.name);
        const std::vector<std::string> expected =
            row.gatedSent ? std::vector<std::string>{"Gated", "Open"} : std::vector<std::string>{"Open"};
        EXPECT_EQ(sent, expected);
        // The sending row stands last in the table, so its line cannot be found by the rows that
        // expect none.
        EXPECT_EQ(LogContains("QB_Gated"), row.gatedSent) << "a dropped event logs nothing";
        // Takes down this row's scene and manager, so that the next row builds its own state.
        RestartEngine();
    }
}

TEST_F(AnalyticsRouteTest, ARefusedEventIsLoggedAsAnErrorAndReportedAsNotSent) {
    backend->SetEventFailure("event quota exceeded");
    EXPECT_FALSE(AnalyticsRoute::Send(Gate::Open, "MainMenu", {}, "QB_MainMenu"));
    // The event's own log line is written even though the backend refuses it, unlike an event
    // stopped at the gate.
    EXPECT_TRUE(LogContains("QB_MainMenu"));
    EXPECT_TRUE(LogContains("event quota exceeded", LogType::Error));
    EXPECT_TRUE(record->Since(0, nullptr).empty());
}

} // namespace
} // namespace wt
