#pragma once

#include <memory>

namespace wt {

// An OpenGL 3.3 core context with no window and no display, on Mesa's surfaceless
// EGL platform; everything is drawn into framebuffer objects.
class OffscreenContext {
public:
    // Null, with the reason logged, when EGL or the context cannot be had.
    static std::unique_ptr<OffscreenContext> Create();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool MakeCurrent();

private:
    OffscreenContext() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace wt
