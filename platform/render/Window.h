#pragma once

#include <memory>
#include <string>

#include "DriverPages.h"

struct SDL_Window;

namespace wt {

// The game's window (SDL2) with its OpenGL 3.3 core context: resizable, landscape
// by default, portrait as the player drags it.
class Window {
public:
    // Null, with the reason logged, when there is no display or no OpenGL for it.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Present();
    // The screen saver and display sleep stay off while the game asks for it.
    void KeepAwake(bool awake);
    // The drawable size in pixels, which the UI lays out in.
    int width() const;
    int height() const;
    unsigned id() const;
    DriverPages& driverPages() { return driverPages_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool awake_ = false;
    DriverPages driverPages_;
};

} // namespace wt
