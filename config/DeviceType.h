/*
 * Names the two platforms and converts them to and from text for payloads and authored fields; the
 * name array is indexed by the enum's number, so both must keep the same order.
 */
#pragma once

#include "EnumText.h"

namespace wt {

enum class DeviceType { Android = 0, Ios = 1 };

inline constexpr std::array<std::string_view, 2> kDeviceTypeNames{"Android", "Ios"};

inline std::string_view DeviceTypeName(DeviceType t) { return EnumName(kDeviceTypeNames, t); }
inline std::optional<DeviceType> DeviceTypeFromText(std::string_view text) {
    auto i = EnumIndex(kDeviceTypeNames, text);
    return i ? std::optional<DeviceType>(static_cast<DeviceType>(*i)) : std::nullopt;
}

template <>
struct FieldCodec<DeviceType> : EnumFieldCodec<DeviceType, kDeviceTypeNames> {};

} // namespace wt
