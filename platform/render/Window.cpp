#include "Window.h"

#include <SDL2/SDL.h>

#include "Gl.h"
#include "engine/Debug.h"

namespace wt {
namespace {

void* SdlProc(const char* name) { return SDL_GL_GetProcAddress(name); }

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    // Touches arrive as touches; SDL must not also fake mouse clicks from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("render: no window (") + SDL_GetError() +
                        "); check DISPLAY, or run with --headless");
        return nullptr;
    }
    // Video and the GL library stay up for the process once opened: closing the last
    // window would otherwise unload Mesa's driver only for the next window to load it again.
    static const std::set<std::string> beforeGl = DriverPages::LoadedObjects();
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        Debug::LogError(std::string("render: no OpenGL library for the window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> w(new Window);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Debug::LogError(std::string("render: the window could not be opened (") + SDL_GetError() + ")");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Debug::LogError(std::string("render: no OpenGL 3.3 for the window (") + SDL_GetError() +
                        "); update the graphics driver, or set LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer");
        return nullptr;
    }
    if (!gl::Load(SdlProc)) return nullptr;
    // The driver's start-up is over: its code pages come back only as far as frames use them.
    w->driverPages_.Adopt(beforeGl);
    w->driverPages_.Release();
    SDL_GL_SetSwapInterval(0); // the frame loop paces itself
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    driverPages_.AfterFrame();
}

void Window::KeepAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

unsigned Window::id() const { return SDL_GetWindowID(window_); }

} // namespace wt
