// The in-app review: the sandbox service's answers and refusals, the review component's
// request-then-launch sequence and its error paths, the controller's own component, and
// the driver's steering.
#include <gtest/gtest.h>

#include "../ads/AdsWorld.h"
#include "driver/Driver.h"
#include "rating/InappReviewManager.h"
#include "rating/RatingCommands.h"
#include "rating/RatingTypes.h"
#include "services/SandboxInAppReview.h"

namespace wt {
namespace {

using nlohmann::json;
using Code = ReviewErrorCode;

// Installs a sandbox review service and keeps hold of it, so a test can steer and inspect the same
// object that the components reach through Services.
class InAppReviewTest : public AdsWorld {
protected:
    InAppReviewTest() {
        RegisterRatingTypes();
        review = std::make_shared<SandboxInAppReview>();
        Services::Install<InAppReviewService>(review);
    }
    // The calls so far as "request:ok launch:network_error".
    std::string Calls() const {
        std::string out;
        // A call that has no result yet is written with "-", so a request still under way reads
        // "request:-".
        for (const auto& c : review->calls())
            out +=
                (out.empty() ? "" : " ") + c.kind + ":" + (c.result ? SandboxInAppReview::ErrorName(*c.result) : "-");
        return out;
    }

    // Shared with Services. A test that puts another service here must install that one as well,
    // or Calls() would read a record that the components do not write to.
    std::shared_ptr<SandboxInAppReview> review;
};

// The outcomes steered for the two steps, and the trace that Calls() must give once the flow is
// over.
struct FlowCase {
    Code request;
    Code launch;
    const char* calls;
};

TEST_F(InAppReviewTest, TheFlowLaunchesOnlyAfterASuccessfulRequest) {
    const FlowCase cases[] = {
        {Code::NoError, Code::NoError, "request:ok launch:ok"},
        {Code::ServiceUnavailable, Code::NoError, "request:service_unavailable"},
        {Code::NetworkError, Code::NoError, "request:network_error"},
        {Code::NoError, Code::InternalError, "request:ok launch:internal_error"},
    };
    for (const FlowCase& c : cases) {
        // A fresh service for each case starts with an empty call record; its answers take 0.2
        // seconds.
        review = std::make_shared<SandboxInAppReview>(SandboxInAppReview::Options{c.request, c.launch, 0.2});
        Services::Install<InAppReviewService>(review);
        auto* manager = MakeObjectWith<InappReviewManager>("Review");
        manager->showRateMenu();
        // The request goes out at 0.1 s. At 0.08 s nothing is recorded, at 0.13 s the request is
        // waiting for its answer, due at about 0.3 s, and the further second leaves room for a
        // launch too.
        StepSeconds(0.08);
        EXPECT_EQ(Calls(), "") << "the request waits a tenth of a second";
        StepSeconds(0.05);
        EXPECT_EQ(Calls(), "request:-");
        StepSeconds(1);
        EXPECT_EQ(Calls(), c.calls);
        // The flow must also end on the error paths and leave no routine behind in the scheduler.
        EXPECT_EQ(engine().scheduler().runningCount(), 0u) << c.calls;
        Destroy(&manager->gameObject());
        Step();
    }
}

TEST_F(InAppReviewTest, ReviewInformationIsGoodForOneLaunchFromItsOwnService) {
    auto request = review->RequestReviewFlow();
    StepSeconds(0.5);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->reviewInfo());
    // Both launches use the same token before either has answered: the first one uses it up, so
    // the second is refused.
    auto first = review->LaunchReviewFlow(*request->reviewInfo());
    auto again = review->LaunchReviewFlow(*request->reviewInfo());
    // A token that this service did not hand out is refused in the same way as a used one.
    auto forged = review->LaunchReviewFlow(ReviewInfo{request->reviewInfo()->token + 41});
    StepSeconds(0.5);
    EXPECT_EQ(first->error(), Code::NoError);
    EXPECT_EQ(again->error(), Code::InvalidReviewInfo);
    EXPECT_EQ(forged->error(), Code::InvalidReviewInfo);

    review->SetOptions({Code::NetworkError, Code::NoError, 0.2});
    auto refused = review->RequestReviewFlow();
    StepSeconds(0.5);
    EXPECT_EQ(refused->error(), Code::NetworkError);
    // A failed request carries no review information, so there is nothing to launch with.
    EXPECT_FALSE(refused->reviewInfo());
}

TEST_F(InAppReviewTest, TheOutcomeIsTheOneSteeredWhenTheServiceAnswers) {
    auto request = review->RequestReviewFlow();
    // The options change between the request and its answer, and the later ones must win: the
    // outcome is chosen when the service answers, not when it is asked.
    review->SetOptions({Code::InternalError, Code::NoError, 0.2});
    StepSeconds(0.5);
    EXPECT_EQ(request->error(), Code::InternalError);
}

TEST_F(InAppReviewTest, TheControllerCarriesAReviewComponentThatWorks) {
    Start();
    ASSERT_TRUE(ads->iapInstance);
    // The cast checks that the object the controller holds really is a review component, and gives
    // access to showRateMenu.
    auto* manager = dynamic_cast<InappReviewManager*>(ads->iapInstance.get());
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(LogContains("no InappReviewManager"));
    manager->showRateMenu();
    StepSeconds(1);
    EXPECT_EQ(Calls(), "request:ok launch:ok");
}

TEST_F(InAppReviewTest, TheDriverSteersTheSandboxAndRefusesBadValuesWhole) {
    Driver driver(engine());
    AddRatingCommands(driver, review);
    // The command names no launch outcome, so the reply must show that one unchanged as "ok".
    json set = json::parse(driver.Handle(R"({"cmd":"review.set","request":"network_error","latencySeconds":1})"));
    EXPECT_EQ(set["ok"], true) << set.dump();
    EXPECT_EQ(set["request"], "network_error");
    EXPECT_EQ(set["launch"], "ok");
    EXPECT_EQ(set["latencySeconds"], 1);
    // The two middle commands hold a valid new launch outcome beside the bad value, so applying
    // the fields one by one would show up in the options checked below.
    for (const char* bad :
         {R"({"cmd":"review.set","launch":"ok","request":"maybe"})",
          R"({"cmd":"review.set","launch":"internal_error","latencySeconds":-1})",
          R"({"cmd":"review.set","launch":"internal_error","colour":"red"})", R"({"cmd":"review.set","launch":7})"}) {
        json refused = json::parse(driver.Handle(bad));
        EXPECT_EQ(refused["ok"], false) << bad;
        EXPECT_EQ(review->options().launch, Code::NoError) << bad;
        EXPECT_EQ(review->options().request, Code::NetworkError) << bad;
    }
    review->RequestReviewFlow();
    // The accepted command set the latency to 1 second, so the answer is there after 1.1.
    StepSeconds(1.1);
    // Without any settings the command changes nothing and serves to read the state, including the
    // calls with their results.
    json state = json::parse(driver.Handle(R"({"cmd":"review.set"})"));
    EXPECT_EQ(state["calls"], json::parse(R"([{"call":"request","result":"network_error"}])"));
}

} // namespace
} // namespace wt
