#pragma once

#include <memory>
#include <string>

namespace wt {

// An OpenGL 3.3 core context with no window and no display, on Mesa's surfaceless
// EGL platform; everything is drawn into framebuffer objects.
class OffscreenContext {
public:
    // Current on this thread; null, with the reason logged, when EGL or the context cannot be had.
    static std::unique_ptr<OffscreenContext> Create();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool MakeCurrent();

private:
    struct Made {
        std::unique_ptr<OffscreenContext> context; // null when it cannot be had
        std::string error;                         // then why
    };

    OffscreenContext() = default;
    static Made Make();
    static std::unique_ptr<OffscreenContext> Adopt(Made made);

    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace wt
