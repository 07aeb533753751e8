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
    std::shared_ptr<ReviewOperation> request = Services::Get<InAppReviewService>().RequestReviewFlow();
    co_await WaitUntil([request] { return request->isDone(); });
    // A refused request ends the flow; the launch's own outcome changes nothing here.
    if (request->error() != ReviewErrorCode::NoError || !request->reviewInfo()) co_return;
    std::shared_ptr<ReviewOperation> launch = Services::Get<InAppReviewService>().LaunchReviewFlow(*request->reviewInfo());
    co_await WaitUntil([launch] { return launch->isDone(); });
}

} // namespace wt
