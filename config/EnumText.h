#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FieldCodec.h"

namespace wt {

// The value of a contiguous enumeration (0 to N-1) that text names: its exact name, or a
// decimal number written as text ("0").
template <std::size_t N>
std::optional<int> EnumIndex(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<int>(i);
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = std::stoi(std::string(text));
    return value < static_cast<int>(N) ? std::optional<int>(value) : std::nullopt;
}

template <class E, std::size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
    auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view();
}

// Authored enumerations are written by name; a name or a whole number in range is read.
template <class E, const auto& Names>
struct EnumFieldCodec {
    static nlohmann::json Write(const E& v) { return std::string(EnumName(Names, v)); }
    static void Read(E& v, const nlohmann::json& j, const RefResolver&) {
        std::optional<int> index;
        if (j.is_string()) index = EnumIndex(Names, j.get<std::string>());
        if (j.is_number_integer() && j.get<long long>() >= 0 &&
            j.get<long long>() < static_cast<long long>(Names.size()))
            index = static_cast<int>(j.get<long long>());
        if (!index) codec::Fail("one of the enumeration's names", j);
        v = static_cast<E>(*index);
    }
};

} // namespace wt
