/*
 * Simulates the review flow of requesting review information and then launching with it. Both
 * calls go through Answer, which logs the call, posts the reply to the main thread queue and fills
 * in the logged result when the reply runs. A successful request issues a token, and a launch uses
 * it up, so the request has to answer before a launch can succeed.
 */
#include "SandboxInAppReview.h"

#include <cmath>
#include <stdexcept>

#include "MainThreadQueue.h"
#include "engine/Debug.h"

namespace wt {
namespace {

using nlohmann::json;

constexpr double kMaxLatency = 3600; // an hour: longer is a typo

struct ErrorText {
    ReviewErrorCode code;
    const char* name;
};
// Read in both directions, by ErrorFromName and ErrorName, so each code and each text may appear
// only once. A new outcome needs a row here and a mention in ErrorFromName's message.
constexpr ErrorText kErrors[] = {
    {ReviewErrorCode::NoError, "ok"},
    {ReviewErrorCode::ServiceUnavailable, "service_unavailable"},
    {ReviewErrorCode::NetworkError, "network_error"},
    {ReviewErrorCode::InvalidReviewInfo, "invalid_review_info"},
    {ReviewErrorCode::InternalError, "internal_error"},
};

// Checks the type first so that a wrong one is reported with the settings key instead of as a JSON
// library error.
ReviewErrorCode Outcome(const json& j, const char* key) {
    if (!j.is_string()) throw std::invalid_argument(std::string("\"") + key + "\" must be an outcome name");
    return SandboxInAppReview::ErrorFromName(j.get<std::string>());
}

} // namespace

std::shared_ptr<InAppReviewService> InAppReviewService::CreateDefault() {
    return std::make_shared<SandboxInAppReview>();
}

ReviewErrorCode SandboxInAppReview::ErrorFromName(const std::string& name) {
    for (const ErrorText& e : kErrors)
        if (name == e.name) return e.code;
    throw std::invalid_argument("a review outcome is one of \"ok\", \"service_unavailable\", \"network_error\", "
                                "\"invalid_review_info\", \"internal_error\"");
}

const char* SandboxInAppReview::ErrorName(ReviewErrorCode error) {
    for (const ErrorText& e : kErrors)
        if (error == e.code) return e.name;
    // Reached only for a code that has no row in kErrors.
    return "unknown";
}

// Works on its own copy of base, so a throw halfway leaves the caller's options as they were.
SandboxInAppReview::Options SandboxInAppReview::OptionsFromJson(const json& settings, Options base) {
    if (!settings.is_object()) throw std::invalid_argument("\"review\" must be a JSON object");
    for (const auto& [key, value] : settings.items()) {
        if (key == "request") {
            base.request = Outcome(value, "request");
        } else if (key == "launch") {
            base.launch = Outcome(value, "launch");
        } else if (key == "latencySeconds") {
            // The type test must come first, since reading a non-number as double would throw the
            // library's own error. Both ends are allowed: 0 and 3600 pass, 3601 throws.
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
                value.get<double>() > kMaxLatency)
                throw std::invalid_argument("\"latencySeconds\" must be a number of seconds from 0 to an hour");
            base.latencySeconds = value.get<double>();
        } else {
            throw std::invalid_argument("unknown review key \"" + key + "\"");
        }
    }
    return base;
}

json SandboxInAppReview::StateJson() const {
    json calls = json::array();
    for (const Call& c : calls_)
        calls.push_back({{"call", c.kind}, {"result", c.result ? json(ErrorName(*c.result)) : json(nullptr)}});
    return {{"request", ErrorName(options_.request)},
            {"launch", ErrorName(options_.launch)},
            {"latencySeconds", options_.latencySeconds},
            {"calls", std::move(calls)}};
}

// The posted reply holds a shared pointer to the service, which therefore lives until it has
// answered.
std::shared_ptr<ReviewOperation> SandboxInAppReview::RequestReviewFlow() {
    auto self = shared_from_this();
    return Answer("request", [self](ReviewOperation& operation) { self->AnswerRequest(operation); });
}

std::shared_ptr<ReviewOperation> SandboxInAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto self = shared_from_this();
    // Only the token is copied, because the caller's info may be gone by the time the launch
    // answers.
    return Answer("launch",
                  [self, token = info.token](ReviewOperation& operation) { self->AnswerLaunch(operation, token); });
}

void SandboxInAppReview::AnswerRequest(ReviewOperation& operation) {
    // A steered failure issues no token and leaves the counter alone, so the next success still
    // gets the next number in line.
    if (options_.request != ReviewErrorCode::NoError) return operation.Finish(options_.request);
    const ReviewInfo info{nextToken_++};
    unused_.insert(info.token);
    operation.Finish(ReviewErrorCode::NoError, info);
}

void SandboxInAppReview::AnswerLaunch(ReviewOperation& operation, std::uint64_t token) {
    // Review information is good for one launch.
    if (unused_.erase(token) == 0) return operation.Finish(ReviewErrorCode::InvalidReviewInfo);
    // The token is already spent here, even if the steered outcome is a failure. Launching token 1
    // twice gives the steered outcome first and InvalidReviewInfo the second time.
    operation.Finish(options_.launch);
}

std::shared_ptr<ReviewOperation> SandboxInAppReview::Answer(std::string kind,
                                                            std::function<void(ReviewOperation&)> answer) {
    auto operation = std::make_shared<ReviewOperation>();
    // The index is kept rather than a reference, because calls made before the reply can make the
    // vector reallocate.
    const std::size_t at = calls_.size();
    calls_.push_back({std::move(kind), std::nullopt});
    auto self = shared_from_this();
    MainThreadQueue::Current().Post(options_.latencySeconds, [self, operation, at, answer = std::move(answer)] {
        // The answer has to finish the operation before the next lines copy its error into the
        // log.
        answer(*operation);
        Call& call = self->calls_[at];
        call.result = operation->error();
        Debug::Log("In-app review sandbox: " + call.kind + " answered " + ErrorName(operation->error()));
    });
    return operation;
}

} // namespace wt
