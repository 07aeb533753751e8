#pragma once

#include <memory>
#include <string_view>

#include "AttributionClient.h"

namespace wt {

// The install-attribution SDK: hands out one client per key.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    static std::shared_ptr<AttributionService> CreateDefault();

    virtual std::shared_ptr<AttributionClient> GetInstance(std::string_view key) = 0;
};

} // namespace wt
