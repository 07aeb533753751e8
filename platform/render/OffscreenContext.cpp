/*
 * Creates and destroys an OpenGL context that has no surface. Create runs in two stages: Make
 * builds the context, then Adopt makes it current, loads the GL functions and logs any reason Make
 * reported. A failure at either stage yields null, and the unique_ptr cleans up whatever had been
 * made.
 */
#include "OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "Gl.h"
#include "engine/Debug.h"

namespace wt {
namespace {

void* EglProc(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

// Call it straight after the failing step: eglGetError reports on the latest EGL call and resets
// the code.
std::string EglError(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return std::string("render: offscreen OpenGL unavailable (") + step + " failed, EGL error " + code + ")";
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create() { return Adopt(Make()); }

std::unique_ptr<OffscreenContext> OffscreenContext::Adopt(Made made) {
    if (made.context && !made.context->MakeCurrent()) {
        // The error is read before the reset, because the destructor makes EGL calls of its own
        // that would replace the code.
        made.error = EglError("eglMakeCurrent");
        made.context.reset();
    }
    if (!made.context) {
        Debug::LogError(made.error);
        return nullptr;
    }
    if (!gl::Load(EglProc)) return nullptr;
    return std::move(made.context);
}

OffscreenContext::Made OffscreenContext::Make() {
    // An extension function, so it is looked up at run time and may be absent.
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) return {nullptr, "render: offscreen OpenGL unavailable (EGL has no platform displays)"};
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return {nullptr, EglError("eglInitialize")};
    // Owned from here on, so an early return destroys it; context_ is still null if creation
    // failed.
    std::unique_ptr<OffscreenContext> c(new OffscreenContext);
    c->display_ = display;
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // The API is bound first because eglCreateContext makes a context for the thread's current
    // API.
    if (!eglBindAPI(EGL_OPENGL_API) ||
        (c->context_ = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)) == EGL_NO_CONTEXT)
        return {nullptr, EglError("eglCreateContext")};
    return {std::move(c), ""};
}

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    // Released first, since EGL puts off destroying a context while it is current on a thread.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised for the process: terminating it unloads Mesa's
    // driver, which the next renderer (a test, a restart) would only load again.
    eglReleaseThread();
}

bool OffscreenContext::MakeCurrent() {
    // The API choice is the thread's own; the context may have been made on another.
    return eglBindAPI(EGL_OPENGL_API) && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

} // namespace wt
