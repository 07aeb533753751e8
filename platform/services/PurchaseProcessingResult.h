#pragma once

namespace wt {

// The game's answer to a delivered purchase: confirmed, or to be delivered again later.
enum class PurchaseProcessingResult { Complete, Pending };

} // namespace wt
