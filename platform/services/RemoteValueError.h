#pragma once

#include <stdexcept>
#include <string>

namespace wt {

// A remote value that cannot be read as the asked type, thrown by ConfigValue's readings
// as the phone SDKs do; the caller's pass over the values ends there.
class RemoteValueError : public std::runtime_error {
public:
    explicit RemoteValueError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace wt
