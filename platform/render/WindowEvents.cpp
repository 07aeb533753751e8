#include "WindowEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "GamepadDrive.h"
#include "KeyboardDrive.h"
#include "PointerInput.h"
#include "Window.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace wt {
namespace {

// SDL names keys as the game does ("Up", "Escape", "Space", "P"); letters come
// back in capitals.
std::string KeyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

// Window points to drawable pixels, y up.
Vector2 ScreenPoint(const Window& window, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window.id()), &ww, &wh);
    const float sx = static_cast<float>(window.width()) / std::max(1, ww);
    const float sy = static_cast<float>(window.height()) / std::max(1, wh);
    return {x * sx, static_cast<float>(window.height()) - y * sy};
}

// Keys and presses held when the window loses focus never see their release.
void LetGo(PointerInput& pointer, KeyboardDrive& keys, GamepadDrive& pad) {
    Input& input = Engine::current().input();
    pad.LetGo(input, keys);
    for (const std::string& key : keys.held()) input.ReleaseKey(key);
    keys.ReleaseAll();
    pointer.ReleaseAll();
}

void OnWindowEvent(const SDL_WindowEvent& e, const Window& window, PointerInput& pointer, KeyboardDrive& keys,
                   GamepadDrive& pad) {
    Application& app = Engine::current().application();
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            LetGo(pointer, keys, pad);
            app.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: app.SetPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: app.SetScreenSize(window.width(), window.height()); break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
    }
}

} // namespace

void WindowEvents::Pump(const Window& window, PointerInput& pointer, KeyboardDrive& keys, GamepadDrive& pad) {
    Input& input = Engine::current().input();
    const float w = static_cast<float>(window.width()), h = static_cast<float>(window.height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (pad.Handle(e, input, keys)) continue;
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(e.window, window, pointer, keys, pad); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                input.PressKey(KeyName(e.key.keysym.sym));
                keys.Press(KeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.ReleaseKey(KeyName(e.key.keysym.sym));
                keys.Release(KeyName(e.key.keysym.sym));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer.Press(PointerInput::kMouse, ScreenPoint(window, float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    const Vector2 at = ScreenPoint(window, float(e.motion.x), float(e.motion.y));
                    pointer.Move(PointerInput::kMouse, at);
                    pointer.controls().Hover(at, w);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer.Release(PointerInput::kMouse, ScreenPoint(window, float(e.button.x), float(e.button.y)));
                break;
            // Touch positions are fractions of the window.
            case SDL_FINGERDOWN: pointer.Press(e.tfinger.fingerId, {e.tfinger.x * w, h - e.tfinger.y * h}); break;
            case SDL_FINGERMOTION: pointer.Move(e.tfinger.fingerId, {e.tfinger.x * w, h - e.tfinger.y * h}); break;
            case SDL_FINGERUP: pointer.Release(e.tfinger.fingerId, {e.tfinger.x * w, h - e.tfinger.y * h}); break;
            default: break;
        }
    }
}

} // namespace wt
