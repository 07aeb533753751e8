/*
 * Defines the Android versions that settings can name, with conversion to and from text through
 * one shared name table.
 */
#pragma once

#include "EnumText.h"

namespace wt {

// The values are indexes into kAndroidOSNames and into the table in
// DeviceSettingsManager::GetAndroidOSName, so all three must keep the same order.
enum class AndroidOS {
    Any = 0,
    Android_5_0 = 1,
    Android_5_1 = 2,
    Android_6_0 = 3,
    Android_7_0 = 4,
    Android_7_1 = 5,
    Android_8_0 = 6,
    Android_8_1 = 7,
    Android_9_0 = 8,
    Android_10 = 9,
    Android_11 = 10,
    Android_12 = 11,
};

inline constexpr std::array<std::string_view, 12> kAndroidOSNames{
    "Any",         "Android_5_0", "Android_5_1", "Android_6_0", "Android_7_0", "Android_7_1",
    "Android_8_0", "Android_8_1", "Android_9_0", "Android_10",  "Android_11",  "Android_12"};

inline std::string_view AndroidOSName(AndroidOS os) { return EnumName(kAndroidOSNames, os); }
// Text that is not in the table gives nullopt instead of falling back to Any.
inline std::optional<AndroidOS> AndroidOSFromText(std::string_view text) {
    auto i = EnumIndex(kAndroidOSNames, text);
    return i ? std::optional<AndroidOS>(static_cast<AndroidOS>(*i)) : std::nullopt;
}

template <>
struct FieldCodec<AndroidOS> : EnumFieldCodec<AndroidOS, kAndroidOSNames> {};

} // namespace wt
