#pragma once

#include <memory>

#include "ReviewOperation.h"

namespace wt {

// The store's in-app review: first request a review flow, then launch it with the
// review information the request returned. Both answer asynchronously.
class InAppReviewService {
public:
    virtual ~InAppReviewService() = default;

    static std::shared_ptr<InAppReviewService> CreateDefault();

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace wt
