#pragma once

#include <string>

namespace wt::testing {

// JSON nested n objects deep ({"a":{"a":...1...}}), the shape that overflows a recursive copy.
inline std::string NestedObjects(int n) {
    std::string text;
    text.reserve(static_cast<std::size_t>(n) * 6 + 1);
    for (int i = 0; i < n; ++i) text += "{\"a\":";
    text += "1";
    text.append(static_cast<std::size_t>(n), '}');
    return text;
}

// JSON nested n arrays deep.
inline std::string NestedArrays(int n) {
    return std::string(static_cast<std::size_t>(n), '[') + std::string(static_cast<std::size_t>(n), ']');
}

} // namespace wt::testing
