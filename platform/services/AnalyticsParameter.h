#pragma once

#include <string>
#include <variant>

namespace wt {

// One typed parameter of an analytics event, as the backends take them: text or a real number.
struct AnalyticsParameter {
    using Value = std::variant<std::string, double>;

    std::string name;
    Value value;
};

} // namespace wt
