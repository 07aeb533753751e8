#include "InappReviewManager.h"

#include "services/InAppReviewService.h"
#include "services/Services.h"

namespace wt {

void InappReviewManager::Describe(TypeBuilder<InappReviewManager>& t) {
    t.Method("showRateMenu", &InappReviewManager::showRateMenu);
}

void InappReviewManager::showRateMenu() { StartCoroutine(RequestReview()); }

Sequence InappReviewManager::RequestReview() {
    co_await WaitForSecondsRealtime(kRequestDelay);
    // The frame owns the operations; the waits look at them through plain pointers, as
    // GCC 12 mishandles a shared_ptr captured in a temporary inside co_await.
    const std::shared_ptr<ReviewOperation> request = Services::Get<InAppReviewService>().RequestReviewFlow();
    const ReviewOperation* requested = request.get();
    co_await WaitUntil([requested] { return requested->isDone(); });
    // A refused request ends the flow; the launch's own outcome changes nothing here.
    if (request->error() != ReviewErrorCode::NoError || !request->reviewInfo()) co_return;
    const std::shared_ptr<ReviewOperation> launch =
        Services::Get<InAppReviewService>().LaunchReviewFlow(*request->reviewInfo());
    const ReviewOperation* launched = launch.get();
    co_await WaitUntil([launched] { return launched->isDone(); });
}

} // namespace wt
