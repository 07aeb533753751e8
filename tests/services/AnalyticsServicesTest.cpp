// The analytics backend, engine analytics and attribution sandboxes, their shared record
// and the settings that choose them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"
#include "services/AnalyticsError.h"
#include "services/AnalyticsRecord.h"
#include "services/SandboxAnalyticsBackend.h"
#include "services/SandboxAttribution.h"
#include "services/SandboxEngineAnalytics.h"
#include "services/ServiceSetup.h"

namespace wt {
namespace {

using nlohmann::json;

// Fixture for the analytics tests: a services world, a record the sandboxes can share, and a way
// to read that record's file back. Googletest builds a new fixture for each test, so entry numbers
// start again from 0.
class AnalyticsServicesTest : public ServicesWorld {
protected:
    // Parses the file one line at a time, since each line is a JSON value of its own. A file that
    // can't be opened gives an empty vector, because getline fails at once. A malformed line makes
    // json::parse throw, which fails the calling test.
    std::vector<json> FileLines() const {
        std::ifstream in(dataDir() / AnalyticsRecord::kFileName);
        std::vector<json> out;
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }

    // The base class is constructed before this member, so the world is already set up when the
    // record is made.
    std::shared_ptr<AnalyticsRecord> record = std::make_shared<AnalyticsRecord>();
};

TEST_F(AnalyticsServicesTest, EverySandboxAppendsToOneRecordInTheOrderOfTheCalls) {
    SandboxAnalyticsBackend backend(record, {});
    SandboxEngineAnalytics engineAnalytics(record);
    SandboxAttribution attribution(record);
    backend.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.5}});
    engineAnalytics.CustomEvent("Ads_Analysis", {{"0.1.0", std::string("ad_banner")}});
    attribution.GetInstance("k")->Transaction({"coins", "USD", 1, 0.99, std::nullopt, "receipt-text", "sig"});

    // Since fills this with the number to ask from next time: after entries 0, 1 and 2 it is 3.
    std::uint64_t next = 0;
    auto all = record->Since(0, &next);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(next, 3u);
    const std::vector<json> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // The pairs stand in the order of the three calls above, so the loop checks call order along
    // with service and name.
    const std::pair<const char*, const char*> expected[] = {
        {"analytics_backend", "ad_impression"}, {"engine_analytics", "Ads_Analysis"}, {"attribution", "transaction"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["seq"], i);
        EXPECT_EQ(lines[i]["service"], expected[i].first);
        EXPECT_EQ(lines[i]["name"], expected[i].second);
        // The file line must equal the in-memory entry in JSON form, so the two copies can't drift
        // apart.
        EXPECT_EQ(lines[i], AnalyticsRecord::ToJson(all[i]));
    }
    // Parameters are written as an array of name and value pairs, not as an object, which keeps
    // the order they were passed in.
    EXPECT_EQ(lines[0]["parameters"], json::parse(R"([["ad_platform", "AppLovin"], ["value", 0.5]])"));
    // The receipt text must not reach the file. Just its length is kept: "receipt-text" has 12
    // characters.
    EXPECT_EQ(lines[2]["parameters"][5], json::parse(R"(["receipt", {"withheld": true, "length": 12}])"));
    // Asking from 2 includes entry 2 itself, so one of the three entries comes back.
    EXPECT_EQ(record->Since(2, &next).size(), 1u);
    // Asking from beyond the end gives nothing and sets next to the real end, 3, not to the 7 that
    // was asked for.
    EXPECT_TRUE(record->Since(7, &next).empty());
    EXPECT_EQ(next, 3u);
}

TEST_F(AnalyticsServicesTest, ALongSessionKeepsTheLatestEntriesInMemoryAndEveryOneInTheFile) {
    // With 25 entries more than memory holds, numbers 0 to 24 are dropped and 25 becomes the
    // oldest one kept.
    const std::size_t sent = AnalyticsRecord::kKept + 25;
    for (std::size_t k = 0; k < sent; ++k) record->Append("analytics_backend", "E" + std::to_string(k), json::array());
    std::uint64_t next = 0;
    const auto kept = record->Since(0, &next);
    // The next number and the count go by what was appended, not by what is still in memory.
    EXPECT_EQ(next, sent);
    EXPECT_EQ(record->count(), sent);
    ASSERT_EQ(kept.size(), AnalyticsRecord::kKept);
    EXPECT_EQ(kept.front().seq, 25u);
    EXPECT_EQ(kept.front().name, "E25");
    EXPECT_EQ(record->Since(sent - 1, &next).at(0).name, "E" + std::to_string(sent - 1));
    EXPECT_EQ(FileLines().size(), sent);
}

TEST_F(AnalyticsServicesTest, AFileThatCannotBeWrittenIsReportedOnceAndTheRecordGoesOn) {
    std::filesystem::create_directories(dataDir() / AnalyticsRecord::kFileName); // a folder in its place
    record->Append("analytics_backend", "A", json::array());
    record->Append("analytics_backend", "B", json::array());
    EXPECT_EQ(record->count(), 2u);
    int warnings = 0;
    // A find result of 0 means the line starts with this text, and the comparison adds 1 for each
    // such line. Two failed appends must still add up to one warning.
    for (const LogLine& l : logLines()) warnings += l.text.find("Analytics record: cannot append to ") == 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnalyticsServicesTest, TheDependencyCheckAnswersInALaterFrameWithTheStatusChosenByThen) {
    auto backend = std::make_shared<SandboxAnalyticsBackend>(record, SandboxAnalyticsBackend::Options{});
    std::vector<DependencyStatus> answers;
    backend->CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    // The app can't be opened while the check is still unanswered.
    EXPECT_THROW(backend->OpenDefaultApp(), AnalyticsError);
    // The status changes after the request but before the answer, and the answer must carry the
    // new one.
    backend->SetDependencyStatus(DependencyStatus::Unavailable);
    Step();
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Unavailable});
    // Having an answer is not enough: the app stays closed until a check has answered Available.
    EXPECT_THROW(backend->OpenDefaultApp(), AnalyticsError);

    // A new status needs a new check, which is why the count below is 2.
    backend->SetDependencyStatus(DependencyStatus::Available);
    backend->CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    StepSeconds(0.2);
    EXPECT_EQ(answers.back(), DependencyStatus::Available);
    backend->OpenDefaultApp();
    EXPECT_TRUE(backend->defaultAppOpened());
    EXPECT_EQ(backend->dependencyChecks(), 2);
}

TEST_F(AnalyticsServicesTest, TheAnalyticsSettingsAreReadOrRefusedByName) {
    auto options = SandboxAnalyticsBackend::OptionsFromJson(json::parse(R"({"dependencies": "unavailable",
                                                                             "latencySeconds": 2})"));
    EXPECT_EQ(options.dependencies, DependencyStatus::Unavailable);
    EXPECT_EQ(options.latencySeconds, 2);
    // Each text breaks one rule: the section is an object, the status is a known string, the
    // latency is a number that is neither negative nor as large as 1e9, and unknown keys are
    // refused.
    const char* bad[] = {R"([])",
                         R"({"dependencies": "sometimes"})",
                         R"({"dependencies": true})",
                         R"({"latencySeconds": -1})",
                         R"({"latencySeconds": "1"})",
                         R"({"latencySeconds": 1e9})",
                         R"({"latency": 1})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SandboxAnalyticsBackend::OptionsFromJson(json::parse(text)), std::invalid_argument);
        try {
            // The same text goes through the full setup, where the error must also say which
            // settings section it came from.
            ServiceSetup::Install(json{{"analytics", json::parse(text)}}, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Searching backwards from position 0 can match nowhere but at the start, so a result
            // of 0 means the message begins with the section name.
            EXPECT_EQ(std::string(e.what()).rfind("settings \"analytics\": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(AnalyticsServicesTest, SetupInstallsTheSandboxesOnOneRecordAndHidesTheAttributionKey) {
    auto installed =
        ServiceSetup::Install(json{{"analytics", {{"dependencies", "unavailable"}}}}, [](std::string_view key) {
            return key == "attributionKey" ? std::string("ATTR-KEY-123456") : std::string();
        });
    EXPECT_EQ(Services::Find<AnalyticsRecord>(), installed.analyticsRecord);
    EXPECT_EQ(&Services::Get<AnalyticsBackend>(), installed.analyticsBackend.get());
    EXPECT_EQ(&Services::Get<EngineAnalytics>(), installed.engineAnalytics.get());
    EXPECT_EQ(&Services::Get<AttributionService>(), installed.attribution.get());
    // The event is sent through the service locator and counted on the installed record, which
    // shows that both are wired together.
    Services::Get<EngineAnalytics>().CustomEvent("E", {});
    EXPECT_EQ(installed.analyticsRecord->count(), 1u);

    std::vector<DependencyStatus> answers;
    installed.analyticsBackend->CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Unavailable});

    // Setup has registered the key for masking, so a log line that contains it shows *** in its
    // place.
    Debug::Log("key ATTR-KEY-123456 in a line");
    EXPECT_TRUE(LogContains("key *** in a line"));
}

} // namespace
} // namespace wt
