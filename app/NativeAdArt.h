#pragma once

namespace wt {

// The pictures of the sandbox's native adverts (its icon and its large
// picture), painted into the sprite store so that billboards show them.
class NativeAdArt {
public:
    static void Paint();
};

} // namespace wt
