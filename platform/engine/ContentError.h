#pragma once

#include <stdexcept>
#include <string>

namespace wt {

// Bad content: a missing template, an unknown component or field, a dangling
// reference. Thrown only inside a load and caught at its boundary.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace wt
