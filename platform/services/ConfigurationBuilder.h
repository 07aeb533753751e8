#pragma once

#include <string>
#include <vector>

#include "ProductType.h"

namespace wt {

// The catalogue a game registers with the store: product ids with their types.
class ConfigurationBuilder {
public:
    struct Definition {
        std::string id;
        ProductType type;
    };

    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products_.push_back({std::move(id), type});
        return *this;
    }
    const std::vector<Definition>& products() const { return products_; }

private:
    std::vector<Definition> products_;
};

} // namespace wt
