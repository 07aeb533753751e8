/*
 * Empties SDL's event queue into the game. Pump has Translate turn each event into a text line,
 * journals it and then applies it, while events without a line are offered to the gamepad drive.
 * Drain reads the same queue but heeds just a request to close, and whatever either one polls is
 * gone for the other.
 */
#include "WindowEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "GamepadDrive.h"
#include "InputEvent.h"
#include "KeyboardDrive.h"
#include "PointerInput.h"
#include "Window.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

// SDL names keys as the game does ("Up", "Escape", "Space", "P"); letters come
// back in capitals.
std::string KeyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

// Window points to drawable pixels, y up.
Vector2 ScreenPoint(const Window& window, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window.id()), &ww, &wh);
    // SDL reports the mouse in window points, which on a high-density display are larger than
    // pixels. In an 800 by 600 window with a 1600 by 1200 drawable, the point (100, 50) becomes
    // (200, 1100). The max avoids dividing by a size of zero.
    const float sx = static_cast<float>(window.width()) / std::max(1, ww);
    const float sy = static_cast<float>(window.height()) / std::max(1, wh);
    return {x * sx, static_cast<float>(window.height()) - y * sy};
}

// The event as the game's input line, or empty for one the game leaves alone.
std::string Translate(const SDL_Event& e, const Window& window) {
    const float w = static_cast<float>(window.width()), h = static_cast<float>(window.height());
    switch (e.type) {
    case SDL_QUIT: return "quit";
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return "focus lost";
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return "focus gained";
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is asked of the window because the event itself carries window points, not
            // drawable pixels.
            return "size " + std::to_string(window.width()) + " " + std::to_string(window.height());
        case SDL_WINDOWEVENT_CLOSE: return "quit";
        default: return "";
        }
    // Repeats of a held key are dropped, so holding it down reads as a single press.
    case SDL_KEYDOWN: return e.key.repeat ? "" : InputEvent::Key(true, KeyName(e.key.keysym.sym));
    case SDL_KEYUP: return InputEvent::Key(false, KeyName(e.key.keysym.sym));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events that SDL makes up from touches are dropped, since the finger events below
        // already report them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return "";
        const Vector2 at = ScreenPoint(window, float(e.button.x), float(e.button.y));
        return InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? "press" : "release", PointerInput::kMouse, at.x,
                                   at.y);
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return "";
        const Vector2 at = ScreenPoint(window, float(e.motion.x), float(e.motion.y));
        return InputEvent::Mouse(at.x, at.y, w);
    }
    // Touch positions are fractions of the window.
    case SDL_FINGERDOWN: return InputEvent::Pointer("press", e.tfinger.fingerId, e.tfinger.x * w, h - e.tfinger.y * h);
    // SDL measures the fraction from the top, so a y of 0.25 on a drawable 1200 high becomes 900.
    case SDL_FINGERMOTION: return InputEvent::Pointer("move", e.tfinger.fingerId, e.tfinger.x * w, h - e.tfinger.y * h);
    case SDL_FINGERUP: return InputEvent::Pointer("release", e.tfinger.fingerId, e.tfinger.x * w, h - e.tfinger.y * h);
    // Axis values stay SDL's raw integers, from -32768 to 32767, so the text line loses no
    // precision.
    case SDL_CONTROLLERAXISMOTION: return "axis " + std::to_string(e.caxis.axis) + " " + std::to_string(e.caxis.value);
    case SDL_CONTROLLERBUTTONDOWN: return "button " + std::to_string(e.cbutton.button) + " down";
    case SDL_CONTROLLERBUTTONUP: return "button " + std::to_string(e.cbutton.button) + " up";
    default: return "";
    }
}

} // namespace

void WindowEvents::Pump(const Window& window, PointerInput& pointer, KeyboardDrive& keys, GamepadDrive& pad) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const std::string event = Translate(e, window);
        if (event.empty()) {
            // Controllers coming and going: the pad opens and closes them itself.
            if (e.type == SDL_CONTROLLERDEVICEREMOVED) RunJournal::Input("pad removed");
            // Every event without a line comes here, ignored mouse buttons and key repeats
            // included, so Handle has to pick out its own.
            pad.Handle(e, Engine::current().input(), keys);
            continue;
        }
        // The line is journalled before it takes effect, so the journal already holds an input
        // when its consequences begin.
        RunJournal::Input(event);
        InputEvent::Apply(event, {pointer, keys, pad});
    }
}

void WindowEvents::Drain() {
    SDL_Event e;
    // The other events are polled and discarded, so live input does not pile up and reach a later
    // Pump.
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            Application::Quit();
}

} // namespace wt
