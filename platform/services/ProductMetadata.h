#pragma once

#include <string>

namespace wt {

// What the store tells of a product's price, in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

} // namespace wt
