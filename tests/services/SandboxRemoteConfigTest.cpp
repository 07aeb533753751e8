/*
 * Checks the sandbox remote config as a service whose values are first fetched and then activated.
 * A fetch returns a task that settles in a later frame, and fetched values stay out of sight until
 * ActivateAsync makes them readable. The tests step simulated time and change the outcome or the
 * server values between calls, which shows at what moment each is read. The last two cover how
 * JSON becomes values and options, without a service object.
 */
#include "services/SandboxRemoteConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ServicesFixture.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceClock.h"

namespace wt {
namespace {

using nlohmann::json;

class SandboxRemoteConfigTest : public ServicesWorld {
protected:
    // Builds the service directly instead of installing it, so a test holds its own and can change
    // it between calls. The default latency of 0.5 s leaves time to look at a fetch that is still
    // waiting.
    std::shared_ptr<SandboxRemoteConfig> Make(std::map<std::string, std::string> values, double latency = 0.5) {
        SandboxRemoteConfig::Options o;
        o.values = std::move(values);
        o.latencySeconds = latency;
        return std::make_shared<SandboxRemoteConfig>(o);
    }
};

TEST_F(SandboxRemoteConfigTest, FetchAnswersAfterItsLatencyAndActivationShowsTheValues) {
    auto remote = Make({{"Banner", "true"}});
    auto task = remote->FetchAsync(0);
    EXPECT_EQ(remote->info().lastFetchStatus, LastFetchStatus::Pending);
    // 0.4 s falls short of the 0.5 s latency and 0.6 s in all passes it, so the two checks close
    // in on the moment of the answer.
    StepSeconds(0.4);
    EXPECT_FALSE(task->IsCompleted());
    StepSeconds(0.2);
    ASSERT_TRUE(task->IsCompletedSuccessfully());
    EXPECT_EQ(remote->info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_TRUE(remote->GetAll().empty()) << "fetched values wait for activation";

    auto activation = remote->ActivateAsync();
    EXPECT_TRUE(remote->GetValue("Banner").BooleanValue()) << "reads see activated values at once";
    EXPECT_FALSE(activation->IsCompleted()) << "the report comes in a later frame";
    Step();
    EXPECT_TRUE(activation->IsCompleted());
    // A key that the server did not send still yields a ConfigValue, told apart by its Static
    // source.
    EXPECT_EQ(remote->GetValue("Missing").source(), ConfigValue::Source::Static);
}

TEST_F(SandboxRemoteConfigTest, ZeroLatencyStillAnswersInALaterFrame) {
    auto remote = Make({}, 0);
    auto task = remote->FetchAsync(0);
    bool continued = false;
    // Attached before the first frame ends, so an answer delivered too early would set the flag
    // and be caught.
    task->ContinueWith([&](const ServiceTask&) { continued = true; });
    MainThreadQueue::Current().EndFrame(); // the posting frame itself never delivers
    EXPECT_FALSE(continued);
    Step();
    EXPECT_TRUE(continued);
}

TEST_F(SandboxRemoteConfigTest, OutcomesAsTheServiceReportsThem) {
    // Each row pairs the outcome and reason set on the service with the task state and fetch
    // status they must give. The two do not run in step: a Pending outcome completes its task but
    // leaves the fetch status Pending, and a canceled fetch cancels its task but is reported as a
    // Failure.
    const struct {
        SandboxRemoteConfig::Outcome outcome;
        FetchFailureReason reason;
        ServiceTask::Status task;
        LastFetchStatus status;
    } cases[] = {
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Throttled, ServiceTask::Status::Faulted,
         LastFetchStatus::Failure},
        {SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Error, ServiceTask::Status::Faulted,
         LastFetchStatus::Failure},
        {SandboxRemoteConfig::Outcome::Pending, FetchFailureReason::Error, ServiceTask::Status::Completed,
         LastFetchStatus::Pending},
        {SandboxRemoteConfig::Outcome::Canceled, FetchFailureReason::Invalid, ServiceTask::Status::Canceled,
         LastFetchStatus::Failure},
    };
    for (const auto& c : cases) {
        auto remote = Make({{"Banner", "true"}}, 0);
        remote->SetOutcome(c.outcome, c.reason);
        auto before = ServiceClock::Now();
        auto task = remote->FetchAsync(0);
        Step();
        EXPECT_EQ(task->status(), c.task);
        ConfigInfo info = remote->info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        // The reason is compared for failures only; in the Pending row it just fills the field.
        if (c.status == LastFetchStatus::Failure) {
            EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        }
        if (c.reason == FetchFailureReason::Throttled) {
            // Asks for an hour less one second of slack, counted from a time taken just before the
            // fetch.
            EXPECT_GE(info.throttledEndTime, before + std::chrono::seconds(3599));
        }
        // No row succeeds, so activation must show nothing although the server does hold a Banner
        // value.
        remote->ActivateAsync();
        EXPECT_TRUE(remote->GetAll().empty()) << "nothing fetched, nothing to activate";
    }
}

TEST_F(SandboxRemoteConfigTest, ServerValuesAreReadWhenTheFetchIsAnswered) {
    auto remote = Make({{"Inter_timer", "120"}});
    auto task = remote->FetchAsync(0);
    // Replaced while the fetch still waits out its 0.5 s: values read at the request would give
    // 120, values read at the answer give 90.
    remote->SetServerValues({{"Inter_timer", "90"}});
    StepSeconds(1);
    remote->ActivateAsync();
    EXPECT_EQ(remote->GetValue("Inter_timer").LongValue(), 90);
}

TEST_F(SandboxRemoteConfigTest, CacheExpiryServesTheLastFetchWithoutAskingTheServer) {
    auto remote = Make({{"Banner", "true"}});
    remote->FetchAsync(0);
    StepSeconds(1);
    remote->ActivateAsync();
    // From here on the server has only false or a failure to give, so a successful task or a true
    // Banner must come from the earlier fetch.
    remote->SetServerValues({{"Banner", "false"}});
    remote->SetOutcome(SandboxRemoteConfig::Outcome::Failure, FetchFailureReason::Error);

    // The earlier fetch is at most about a second old, far inside the 3600 s expiry. One frame is
    // enough for the answer, so the 0.5 s latency is not waited out either.
    auto cached = remote->FetchAsync(3600);
    Step();
    EXPECT_TRUE(cached->IsCompletedSuccessfully()) << "a fresh cache needs no server";
    auto asked = remote->FetchAsync(0);
    StepSeconds(1);
    EXPECT_TRUE(asked->IsFaulted()) << "an expiry of zero always asks the server";
    // The failed fetch leaves the activated values as they were.
    EXPECT_TRUE(remote->GetValue("Banner").BooleanValue());
}

TEST_F(SandboxRemoteConfigTest, SettingsAndDriverValuesBecomeText) {
    // Values are held as text whatever their JSON type: a string loses its quotes, an object stays
    // JSON text and null becomes the empty string.
    auto values = SandboxRemoteConfig::ValuesFromJson(
        json::parse(R"({"b": true, "n": 90, "r": 2.5, "s": "OPPO", "o": {"Devices": ["x"]}, "z": null})"));
    EXPECT_EQ(values["b"], "true");
    EXPECT_EQ(values["n"], "90");
    EXPECT_EQ(values["r"], "2.5");
    EXPECT_EQ(values["s"], "OPPO");
    // Compared after parsing, so spacing and key order in the text do not matter.
    EXPECT_EQ(json::parse(values["o"]), json::parse(R"({"Devices": ["x"]})"));
    EXPECT_EQ(values["z"], "");
}

TEST_F(SandboxRemoteConfigTest, BadSettingsAreRefusedByName) {
    // 1e300 is valid JSON and not negative, so it is refused only if latency has an upper limit
    // too. A misspelt key such as valuez is an error and is not passed over.
    const char* bad[] = {
        R"([1, 2])",
        R"({"values": [1]})",
        R"({"latencySeconds": -1})",
        R"({"latencySeconds": 1e300})",
        R"({"outcome": "sometimes"})",
        R"({"reason": 3})",
        R"({"valuez": {}})",
    };
    for (const char* text : bad)
        EXPECT_THROW(SandboxRemoteConfig::OptionsFromJson(json::parse(text)), std::invalid_argument) << text;
    auto o = SandboxRemoteConfig::OptionsFromJson(
        json::parse(R"({"latencySeconds": 2, "outcome": "failure", "reason": "throttled", "values": {"a": 1}})"));
    EXPECT_EQ(o.latencySeconds, 2);
    EXPECT_EQ(o.outcome, SandboxRemoteConfig::Outcome::Failure);
    EXPECT_EQ(o.failureReason, FetchFailureReason::Throttled);
    // Values inside the options take the same text form, so the number 1 arrives as "1".
    EXPECT_EQ(o.values.at("a"), "1");
}

} // namespace
} // namespace wt
