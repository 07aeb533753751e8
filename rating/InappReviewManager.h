#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Runs the store's in-app review flow: request it, then launch it with the review
// information the request returned. The ad controller keeps one on its object.
class InappReviewManager : public Component {
public:
    static constexpr double kRequestDelay = 0.1; // real seconds

    static void Describe(TypeBuilder<InappReviewManager>& t);

    void showRateMenu();

private:
    Sequence RequestReview();
};

} // namespace wt
