/*
 * Builds an offscreen surface to draw into. The constructor makes colour, depth and framebuffer in
 * the current context and notes its id; ok() tells whether the result is usable, and Bind directs
 * drawing to it.
 */
#include "FrameTarget.h"

#include "Gl.h"
#include "engine/Debug.h"

namespace wt {

FrameTarget::FrameTarget(int width, int height) : width_(width), height_(height), context_(GlContextId::Current()) {
    gl::GenTextures(1, &color_);
    gl::BindTexture(GL_TEXTURE_2D, color_);
    // Null data reserves the storage and leaves the contents undefined, so clear before drawing.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete for sampling.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Checks the framebuffer bound right now, so it has to come before the unbinding below.
    ok_ = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok_)
        Debug::LogError("render: a " + std::to_string(width) + "x" + std::to_string(height) +
                        " render target could not be made");
    // Goes back to framebuffer 0, not to whichever one was bound before.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameTarget::~FrameTarget() {
    // Object names count per context, so in another one the same numbers could delete unrelated
    // objects.
    if (!BelongsToLiveContext()) return;
    gl::DeleteFramebuffers(1, &framebuffer_);
    gl::DeleteRenderbuffers(1, &depth_);
    gl::DeleteTextures(1, &color_);
}

void FrameTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is context state and does not come with the framebuffer, so it is set on each
    // bind.
    gl::Viewport(0, 0, width_, height_);
}

} // namespace wt
