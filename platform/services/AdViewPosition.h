#pragma once

#include <string>
#include <string_view>

namespace wt {

// Where the SDK places a banner or MREC view on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

std::string AdViewPositionName(AdViewPosition position);

} // namespace wt
