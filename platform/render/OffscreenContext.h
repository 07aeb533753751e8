#pragma once

#include <future>
#include <memory>
#include <string>

namespace wt {

// An OpenGL 3.3 core context with no window and no display, on Mesa's surfaceless
// EGL platform; everything is drawn into framebuffer objects.
class OffscreenContext {
public:
    struct Made {
        std::unique_ptr<OffscreenContext> context; // null when it cannot be had
        std::string error;                         // then why
    };

    // Current on this thread; null, with the reason logged, when EGL or the context cannot be had.
    static std::unique_ptr<OffscreenContext> Create();
    // Makes the context on a worker thread, current on none: loading Mesa's driver takes
    // longer than a headless start takes to reach its first frame.
    static std::future<Made> CreateAsync();
    // Makes what CreateAsync made current on this thread, as Create does.
    static std::unique_ptr<OffscreenContext> Adopt(Made made);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool MakeCurrent();

private:
    OffscreenContext() = default;
    static Made Make();

    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace wt
