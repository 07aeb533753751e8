#pragma once

#include <filesystem>

namespace wt {

// Mesa keeps the shaders it compiled in a cache under the user's cache directory; without one
// it compiles them all again in every process, which for a photo's short-lived child is most
// of its time. Where that directory cannot be had (no home, a read-only one), the cache goes
// into the game's own data directory instead. A cache location or switch the user has set
// is left alone.
class ShaderCache {
public:
    // Before the GL driver is loaded, by this process or the children it forks.
    static void KeepIn(const std::filesystem::path& dataDir);
};

} // namespace wt
