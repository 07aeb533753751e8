#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wt {

// The native store plugin's restore result: {"status": int, "count": int, "productIds": [...]}.
struct IAPRestoreIDs {
    int status = -1;
    int count = 0;
    std::vector<std::string> productIds;

    // Outside text: what is missing or of the wrong type keeps its default, and text
    // that is no JSON object gives the defaults (with a warning).
    static IAPRestoreIDs Parse(std::string_view jsonData);
    // "status: 1 count: 2 productIds:  [0] a :  [1] b : "
    std::string ToString() const;
};

} // namespace wt
