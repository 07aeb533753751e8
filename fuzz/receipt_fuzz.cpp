// A store receipt as it arrives with a purchase: any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/GooglePlayReceipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<wt::GooglePlayReceipt> receipt = wt::GooglePlayReceipt::Parse(text);
    if (!receipt) return 0;
    // What was read, written back as a receipt, reads to the same parts.
    nlohmann::json payload = {{"json", receipt->purchaseData}, {"signature", receipt->signature}};
    std::string again = nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
    std::optional<wt::GooglePlayReceipt> reread = wt::GooglePlayReceipt::Parse(again);
    if (!reread || reread->purchaseData != receipt->purchaseData || reread->signature != receipt->signature)
        std::abort();
    return 0;
}
