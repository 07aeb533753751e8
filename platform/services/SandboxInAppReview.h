#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "InAppReviewService.h"

namespace wt {

// The in-app review service in its test mode: no review card is drawn; each request and
// launch answers after a latency (real time) with the outcome steered for it, decided
// when it answers. A launch needs review information this service issued and not yet
// used, else it fails as the real service does. Every call is recorded.
class SandboxInAppReview : public InAppReviewService, public std::enable_shared_from_this<SandboxInAppReview> {
public:
    struct Options {
        ReviewErrorCode request = ReviewErrorCode::NoError;
        ReviewErrorCode launch = ReviewErrorCode::NoError;
        double latencySeconds = 0.2;
    };
    struct Call {
        std::string kind;                      // "request" or "launch"
        std::optional<ReviewErrorCode> result; // empty while unanswered
    };

    explicit SandboxInAppReview(Options options) : options_(options) {}
    SandboxInAppReview() : SandboxInAppReview(Options{}) {}

    // From the settings file's "review" object or the driver:
    //   {"request": outcome, "launch": outcome, "latencySeconds": s}, every key optional,
    // outcome one of ErrorName's texts. Throws std::invalid_argument naming the bad key.
    static Options OptionsFromJson(const nlohmann::json& settings) { return OptionsFromJson(settings, Options{}); }
    // The same over base: keys left out keep base's values.
    static Options OptionsFromJson(const nlohmann::json& settings, Options base);
    static ReviewErrorCode ErrorFromName(const std::string& name);
    static const char* ErrorName(ReviewErrorCode error);

    void SetOptions(Options options) { options_ = options; }
    const Options& options() const { return options_; }
    const std::vector<Call>& calls() const { return calls_; }
    // The options and the calls, as the driver shows them.
    nlohmann::json StateJson() const;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    // Records the call; answer ends the operation once the latency has passed.
    std::shared_ptr<ReviewOperation> Answer(std::string kind, std::function<void(ReviewOperation&)> answer);
    void AnswerRequest(ReviewOperation& operation);
    void AnswerLaunch(ReviewOperation& operation, std::uint64_t token);

    Options options_;
    std::vector<Call> calls_;
    std::set<std::uint64_t> unused_; // issued and not yet launched
    std::uint64_t nextToken_ = 1;
};

} // namespace wt
