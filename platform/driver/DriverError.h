#pragma once

#include <stdexcept>
#include <string>

namespace wt {

// A command the driver cannot carry out; it becomes {"ok":false,"error":...}.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace wt
