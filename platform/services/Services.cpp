/*
 * Holds the single table of installed services, created on first use.
 */
#include "Services.h"

namespace wt {

std::map<std::type_index, std::shared_ptr<void>>& Services::table() {
    static std::map<std::type_index, std::shared_ptr<void>> services;
    return services;
}

} // namespace wt
