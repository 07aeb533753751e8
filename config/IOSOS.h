/*
 * Lists iOS versions and converts them to and from text.
 */
#pragma once

#include "EnumText.h"

namespace wt {

enum class IOSOS { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5, IOS_16 = 6 };

// Indexed by enum value, so order and length must match it: "IOS_13" or "3" gives 3, while "13" is
// past the last index and yields nothing.
inline constexpr std::array<std::string_view, 7> kIOSOSNames{"Any",    "IOS_11", "IOS_12", "IOS_13",
                                                             "IOS_14", "IOS_15", "IOS_16"};

inline std::string_view IOSOSName(IOSOS os) { return EnumName(kIOSOSNames, os); }
inline std::optional<IOSOS> IOSOSFromText(std::string_view text) {
    auto i = EnumIndex(kIOSOSNames, text);
    return i ? std::optional<IOSOS>(static_cast<IOSOS>(*i)) : std::nullopt;
}

template <>
struct FieldCodec<IOSOS> : EnumFieldCodec<IOSOS, kIOSOSNames> {};

} // namespace wt
