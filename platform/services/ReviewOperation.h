#pragma once

#include <optional>

#include "ReviewInfo.h"

namespace wt {

// The error codes the in-app review service reports for its operations.
enum class ReviewErrorCode { NoError, ServiceUnavailable, NetworkError, InvalidReviewInfo, InternalError };

// One asynchronous operation of the in-app review service. It ends once, on the main
// thread, with an error code and, for a successful request, the review information.
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode error() const { return error_; }
    const std::optional<ReviewInfo>& reviewInfo() const { return info_; }

    void Finish(ReviewErrorCode error, std::optional<ReviewInfo> info = std::nullopt) {
        if (done_) return;
        done_ = true;
        error_ = error;
        info_ = error == ReviewErrorCode::NoError ? info : std::nullopt;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info_;
};

} // namespace wt
