#pragma once

#include <cstdint>

namespace wt {

// Which OpenGL context is the live one. GPU objects remember the context that made
// them, so one that outlives its renderer is dropped instead of deleted in another.
class GlContextId {
public:
    static std::uint64_t Begin() { return live() = ++counter(); }
    static void End() { live() = 0; }
    static std::uint64_t Current() { return live(); }
    static bool IsLive(std::uint64_t id) { return id != 0 && id == live(); }

private:
    static std::uint64_t& live() {
        static std::uint64_t id = 0;
        return id;
    }
    static std::uint64_t& counter() {
        static std::uint64_t n = 0;
        return n;
    }
};

} // namespace wt
