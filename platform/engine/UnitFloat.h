#pragma once

#include <algorithm>

#include "FieldCodec.h"

namespace wt {

// A float kept within 0..1 (opacity, fill, volume): every assignment clamps, so
// authored and scripted values alike can never leave the range.
class UnitFloat {
public:
    constexpr UnitFloat(float value = 0) : value_(Clamp(value)) {}
    constexpr operator float() const { return value_; }

private:
    static constexpr float Clamp(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; } // NaN reads as 0
    float value_;
};

template <>
struct FieldCodec<UnitFloat> {
    static nlohmann::json Write(const UnitFloat& v) { return static_cast<float>(v); }
    static void Read(UnitFloat& v, const nlohmann::json& j, const RefResolver&) {
        if (!j.is_number()) codec::Fail("a number from 0 to 1", j);
        v = j.get<float>();
    }
};

} // namespace wt
