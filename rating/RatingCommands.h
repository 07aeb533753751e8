#pragma once

#include <memory>

namespace wt {

class Driver;
class SandboxInAppReview;

// The driver command of the in-app review sandbox:
//   {"cmd":"review.set","request":R,"launch":L,"latencySeconds":s}   every key optional;
//   R and L: "ok", "service_unavailable", "network_error", "invalid_review_info",
//   "internal_error". Answers the outcomes now in force and every call so far.
void AddRatingCommands(Driver& driver, std::shared_ptr<SandboxInAppReview> review);

} // namespace wt
