#pragma once

#include <array>
#include <string_view>

#include "engine/FieldCodec.h"

namespace wt {

// The shapes a MeshRenderer draws. Every shape is centred on its object and fits the
// unit cube, except the capsule, which is 2 tall: box 1x1x1; sphere 1 across;
// cylinder and cone 1 across and 1 tall (the cone's tip up); capsule 1 across, 2 tall;
// plane 1x1 lying in XZ, facing +y.
enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Plane, Cone };

inline constexpr std::array<std::string_view, 6> kPrimitiveNames{"Box",     "Cylinder", "Sphere",
                                                                 "Capsule", "Plane",    "Cone"};
inline constexpr int kPrimitiveCount = static_cast<int>(kPrimitiveNames.size());

// Authored as the shape's name ("Box") or its number in the order above.
template <>
struct FieldCodec<PrimitiveType> {
    static nlohmann::json Write(const PrimitiveType& v) { return std::string(kPrimitiveNames[static_cast<int>(v)]); }
    static void Read(PrimitiveType& v, const nlohmann::json& j, const RefResolver&) {
        if (j.is_number_integer()) {
            const int n = j.get<int>();
            if (n < 0 || n >= kPrimitiveCount) codec::Fail("a shape number from 0 to 5", j);
            v = static_cast<PrimitiveType>(n);
            return;
        }
        if (j.is_string())
            for (int i = 0; i < kPrimitiveCount; ++i)
                if (j.get<std::string>() == kPrimitiveNames[i]) {
                    v = static_cast<PrimitiveType>(i);
                    return;
                }
        codec::Fail("Box, Cylinder, Sphere, Capsule, Plane or Cone", j);
    }
};

} // namespace wt
