/*
 * Checks how RemoteConfig turns fetched texts into its switch members, and what it leaves alone
 * when a fetch or a value fails. RemoteConfig::switches() is the table the tests share: each row
 * has a key, a member pointer and the value used when the server lacks the key. A fetch is
 * asynchronous, so server values are set first, the fetch is started, and the world is stepped
 * before results are read. Log lines serve as evidence of which switches were read and in what
 * order.
 */
#include "config/RemoteConfig.h"

#include <gtest/gtest.h>

#include "ConfigWorld.h"
#include "engine/Application.h"
#include "services/BuildSettings.h"

namespace wt {
namespace {

using nlohmann::json;

class RemoteConfigTest : public ConfigWorld {
protected:
    RemoteConfig* switches = nullptr;

    void SetUp() override { switches = MakeObjectWith<RemoteConfig>("RemoteConfig"); }

    // One fetch with the given server values, answered and read.
    void Fetch(std::map<std::string, std::string> values) {
        // Values must be in place before the fetch starts, and without the time step the answer
        // would not have arrived when the test looks.
        remote->SetServerValues(std::move(values));
        switches->FetchRemote();
        StepSeconds(0.5);
    }
    int LinesContaining(std::string_view text) const {
        int n = 0;
        // Adds 1 for each line that holds the text, however often it occurs within that line.
        for (const LogLine& l : logLines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
    // Every switch set to the opposite of its missing-key value.
    void SetAllOpposite() {
        // The member is a variant of pointers to differently typed members, so std::visit supplies
        // the type to cast to.
        for (const auto& s : RemoteConfig::switches())
            std::visit(
                [&](auto member) {
                    using Value = std::remove_cvref_t<decltype(switches->*member)>;
                    // A missing value of 0 gives true for a bool and 7 for a number; any other
                    // missing value gives false or 0. With 120, for instance, the switch becomes
                    // 0. Either way it differs from the missing-key value, so a later write of
                    // that value is visible.
                    switches->*member = static_cast<Value>(s.missing == 0 ? 7 : 0);
                },
                s.field);
    }
};

TEST_F(RemoteConfigTest, AFetchWithoutAnyKeyGivesTheMissingKeyValues) {
    // Without this, switches that already hold their missing-key values would pass even if the
    // fetch wrote nothing.
    SetAllOpposite();
    Fetch({{"unrelated", "1"}});
    EXPECT_TRUE(LogContains("Fetch completed successfully!"));
    // One such line per table row, so no switch is skipped. The text has to match the logged
    // spelling exactly.
    EXPECT_EQ(LinesContaining(" Key Doen't exists"), static_cast<int>(RemoteConfig::switches().size()));
    EXPECT_TRUE(LogContains("RemoteRC_AppOpen Key Doen't exists"));
    EXPECT_TRUE(LogContains("RemoteRC_Inter_redo_btn Key Doen't exists"));
    json v = switches->SwitchValues();
    for (const auto& s : RemoteConfig::switches()) {
        // A missing value above 1 marks a whole-number switch; those and rateUsRC, whose missing
        // value is true, are checked separately below.
        if (std::string(s.key) == "rateUsRC" || s.missing > 1) continue;
        EXPECT_EQ(v[s.key], false) << s.key;
    }
    EXPECT_TRUE(switches->rateUsRC);
    EXPECT_EQ(switches->Inter_timer, 120);
    EXPECT_EQ(switches->Inter_ads_dly, 20);
    EXPECT_EQ(switches->Rewarded_cash_Price, 500);
    StepSeconds(0.1);
    EXPECT_TRUE(LogContains("Remote data loaded and ready (last fetch time "));
}

TEST_F(RemoteConfigTest, TheSwitchesAreReadInTableOrderUnderTheirOwnNames) {
    std::map<std::string, std::string> all;
    // Number switches get 45 and the others true, so each logged line shows which kind of value
    // was read.
    for (const auto& s : RemoteConfig::switches()) all[s.key] = s.missing > 1 ? "45" : "true";
    Fetch(all);
    std::vector<std::string> read;
    // Keeps only the lines of switches that were read, in log order, which is the order of
    // reading.
    for (const LogLine& l : logLines())
        if (l.text.starts_with("RemoteRC_")) read.push_back(l.text);
    // Makes the fixed indexes below valid and rules out extra or missing lines.
    ASSERT_EQ(read.size(), RemoteConfig::switches().size());
    EXPECT_EQ(read.front(), "RemoteRC_AppOpen True");
    EXPECT_EQ(read[15], "RemoteRC_Inter_timer 45");
    EXPECT_EQ(read.back(), "RemoteRC_Inter_redo_btn True");
    // The 19 billboard switches of the five levels sit between im_mod_slct and Inter_redo_btn.
    EXPECT_EQ(read[28], "RemoteRC_im_mod_slct True");
    // Indexes 29 to 47 are the 19 billboard lines; adding a switch ahead of them shifts these
    // numbers.
    EXPECT_EQ(read[29], "RemoteRC_level_1_1 True");
    EXPECT_EQ(read[47], "RemoteRC_level_5_3 True");
    EXPECT_TRUE(switches->level_3_2);
}

TEST_F(RemoteConfigTest, NumbersAreWholeValuesLoggedInShortestForm) {
    Fetch({{"Inter_timer", "90"}, {"Rewarded_cash_Price", "1000"}});
    EXPECT_EQ(switches->Inter_timer, 90);
    EXPECT_TRUE(LogContains("RemoteRC_Inter_timer 90"));
    // Needed because the check above would also accept "90.0", which contains "90".
    EXPECT_FALSE(LogContains("RemoteRC_Inter_timer 90.0"));
    EXPECT_TRUE(LogContains("RemoteRC_Rewarded_cash_Price 1000"));
}

TEST_F(RemoteConfigTest, FailedOrPendingFetchesLeaveEverySwitchAsItWas) {
    // The pending row shows that a finished task is not enough: it logs a successful completion,
    // yet the status is still pending and nothing is read.
    const struct {
        SandboxRemoteConfig::Outcome outcome;
        FetchFailureReason reason;
        const char* taskLine;
        const char* statusLine;
    } cases[] = {
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Throttled, "Fetch encountered an error.",
         "Fetch throttled until "},
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Error, "Fetch encountered an error.",
         "Fetch failed for unknown reason"},
        {SandboxRemoteConfig::Outcome::Pending, FetchFailureReason::Error, "Fetch completed successfully!",
         "Latest Fetch call still pending."},
        // Called off: a failure with no reason the record names, so no second line.
        {SandboxRemoteConfig::Outcome::Canceled, FetchFailureReason::Error, "Fetch canceled.", "Fetch canceled."},
    };
    for (const auto& c : cases) {
        ClearLog();
        // Puts every switch away from its missing-key value, so falling back to those values would
        // also show up as a change.
        SetAllOpposite();
        json before = switches->SwitchValues();
        remote->SetOutcome(c.outcome, c.reason);
        // Banner has just been set to true, so reading this value would turn it off and break the
        // comparison with the snapshot.
        Fetch({{"Banner", "false"}});
        EXPECT_TRUE(LogContains(c.taskLine)) << c.statusLine;
        EXPECT_TRUE(LogContains(c.statusLine)) << c.statusLine;
        EXPECT_FALSE(LogContains("RemoteRC_")) << c.statusLine;
        if (c.outcome == SandboxRemoteConfig::Outcome::Canceled) {
            for (const char* other : {"Fetch failed", "Fetch throttled", "pending", "Fetch encountered"})
                EXPECT_FALSE(LogContains(other)) << other;
        }
        EXPECT_EQ(switches->SwitchValues(), before) << c.statusLine;
    }
    EXPECT_FALSE(LogContains("UTC)"));
}

TEST_F(RemoteConfigTest, AThrottledFetchLogsWhenTheThrottleEnds) {
    remote->SetOutcome(SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Throttled);
    Fetch({});
    // Taken from info() after the fetch, so the expected text uses the same end time as the
    // record.
    std::string expected = "Fetch throttled until " + ServiceClock::Format(remote->info().throttledEndTime);
    EXPECT_TRUE(LogContains(expected)) << expected;
}

TEST_F(RemoteConfigTest, AnUnreadableValueEndsThePassWhereItStands) {
    SetAllOpposite();
    json before = switches->SwitchValues();
    std::map<std::string, std::string> values;
    // Gives every switch a readable value, so that the one replaced below is the only reason for
    // the pass to stop.
    for (const auto& s : RemoteConfig::switches()) values[s.key] = s.missing > 1 ? "1" : "false";
    values["Inter_start"] = "maybe";
    Fetch(values);
    EXPECT_FALSE(switches->AppOpen);
    EXPECT_FALSE(switches->Banner);
    EXPECT_FALSE(switches->Inter_settings);
    json after = switches->SwitchValues();
    bool reachedUnread = false;
    for (const auto& s : RemoteConfig::switches()) {
        // Once set, the flag stays set, so the unreadable switch and all rows after it in the
        // table must match the snapshot. Rows before it keep what they read: AppOpen goes from
        // true to false.
        reachedUnread = reachedUnread || std::string(s.key) == "Inter_start";
        if (reachedUnread) {
            EXPECT_EQ(after[s.key], before[s.key]) << s.key;
        }
    }
    EXPECT_TRUE(LogContains("cannot be read as a boolean", LogType::Error));
    EXPECT_FALSE(LogContains("RemoteRC_Inter_start"));
}

TEST_F(RemoteConfigTest, AWholeNumberSwitchRefusesAFraction) {
    Fetch({{"Inter_timer", "90.5"}, {"AppOpen", "true"}});
    EXPECT_TRUE(switches->AppOpen);
    // Neither 90 from cutting off the fraction nor the missing-key value 120 is stored.
    EXPECT_EQ(switches->Inter_timer, 0) << "unread: keeps the scene's value";
    EXPECT_TRUE(LogContains("cannot be read as a whole number", LogType::Error));
}

TEST_F(RemoteConfigTest, TheFirstRecordCreatedStaysTheInstance) {
    auto* second = MakeObjectWith<RemoteConfig>("SecondRemoteConfig");
    Step();
    EXPECT_EQ(RemoteConfig::Instance(), switches);
    EXPECT_FALSE(second->destroyed()) << "a second record is neither the instance nor removed";
    // The second record still exists at this point, yet it does not take over: Instance() becomes
    // null.
    Destroy(&switches->gameObject());
    Step();
    EXPECT_EQ(RemoteConfig::Instance(), nullptr) << "a destroyed instance reads as none";
}

TEST_F(RemoteConfigTest, ARecordDestroyedBeforeTheAnswerIsLeftAlone) {
    // Calls the fetch directly to hold its task, which can then be checked after the record is
    // gone.
    auto task = switches->FetchDataAsync();
    Destroy(&switches->gameObject());
    StepSeconds(0.5);
    EXPECT_TRUE(task->IsCompleted());
    // The task still completes, but the step that would log and read the switches does not run for
    // a destroyed record.
    EXPECT_FALSE(LogContains("Fetch completed successfully!"));
}

TEST_F(RemoteConfigTest, RateUsPanel) {
    GameObject* panel = MakeObject("RateUsPanel");
    panel->SetActive(false);
    // No panel is assigned yet, so this call only has the log line to show for itself.
    switches->ShowRateUs();
    EXPECT_TRUE(LogContains("Rate Us"));
    switches->rateUS = panel;
    switches->ShowRateUs();
    EXPECT_TRUE(panel->activeSelf());

    // RateUs builds the store link from these two settings, prefix first and identifier after it,
    // so they must be installed before it is called.
    Services::Install(std::make_shared<BuildSettings>([](std::string_view key) -> std::string {
        if (key == "storeLinkPrefix") return "https://play.google.com/store/apps/details?id=";
        if (key == "applicationIdentifier") return "com.example.wildtrail";
        return "";
    }));
    switches->RateUs();
    EXPECT_FALSE(panel->activeSelf());
    // Exactly one link may be opened, and the index below needs it to exist.
    ASSERT_EQ(engine().application().openedLinks().size(), 1u);
    EXPECT_EQ(engine().application().openedLinks()[0],
              "https://play.google.com/store/apps/details?id=com.example.wildtrail");
}

} // namespace
} // namespace wt
