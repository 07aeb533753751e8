#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace wt {

// Lookups both ways in a table of {enum value, text name} pairs.

// The name of value; fallback when the table lacks it (a value cast from a bad number).
template <class Names, class E>
std::string NameIn(const Names& names, E value, const char* fallback) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return fallback;
}

// The value named name, if the table has it.
template <class Names>
auto ValueIn(const Names& names, std::string_view name)
    -> std::optional<std::remove_cvref_t<decltype(std::begin(names)->first)>> {
    for (const auto& [v, n] : names)
        if (name == n) return v;
    return std::nullopt;
}

} // namespace wt
