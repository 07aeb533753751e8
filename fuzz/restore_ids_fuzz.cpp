// The native store plugin's restore result as it arrives through the purchase hub: any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "purchases/IAPRestoreIDs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    wt::IAPRestoreIDs ids = wt::IAPRestoreIDs::Parse(text);
    std::string shown = ids.ToString();
    if (shown.rfind("status: " + std::to_string(ids.status) + " count: ", 0) != 0) std::abort();
    // What was read, written back, reads the same.
    std::string again =
        nlohmann::json{{"status", ids.status}, {"count", ids.count}, {"productIds", ids.productIds}}.dump();
    wt::IAPRestoreIDs reread = wt::IAPRestoreIDs::Parse(again);
    if (reread.status != ids.status || reread.count != ids.count || reread.productIds != ids.productIds) std::abort();
    if (reread.ToString() != shown) std::abort();
    return 0;
}
