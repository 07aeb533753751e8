#pragma once

#include <cstdint>

#include "GlContextId.h"

namespace wt {

// An OpenGL framebuffer with a colour texture and a depth buffer. Deletes its
// objects only while the context that made them is still the live one.
class FrameTarget {
public:
    FrameTarget(int width, int height);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return framebuffer_; }
    bool BelongsToLiveContext() const { return GlContextId::IsLive(context_); }

    void Bind() const;

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    bool ok_ = false;
    std::uint64_t context_;
};

} // namespace wt
