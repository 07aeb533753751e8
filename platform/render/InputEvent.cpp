/*
 * Translates lines of text into calls on the input, pointer, keyboard, gamepad and application
 * objects, and writes such lines for keys and pointers. Decode does all the checking and returns a
 * closure that has not run yet, so Valid can test a line without side effects while Apply runs the
 * same closure. The writers must stay in step with Decode, or a recorded line would no longer be
 * accepted.
 */
#include "InputEvent.h"

#include <charconv>
#include <optional>
#include <functional>
#include <vector>

#include "GamepadDrive.h"
#include "KeyboardDrive.h"
#include "PointerInput.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

// The words after the verb; a key's name is the rest of the line, spaces and all.
struct Words {
    // Views into the event text, so they are usable only while that text lives.
    std::string_view verb, rest;
    std::vector<std::string_view> args;
};

// Cuts at single spaces. Two spaces in a row yield an empty word, which Parse then rejects; one
// trailing space adds no word.
Words Split(std::string_view event) {
    Words w;
    const std::size_t space = event.find(' ');
    w.verb = event.substr(0, space);
    w.rest = space == std::string_view::npos ? std::string_view() : event.substr(space + 1);
    for (std::string_view rest = w.rest; !rest.empty();) {
        const std::size_t next = rest.find(' ');
        w.args.push_back(rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return w;
}

// Accepts a number only if it uses up the whole text, so "12x", an empty word or a value out of
// range for T gives nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Each event as an action, or null for a line that is none.
using Action = std::function<void(InputEvent::Targets)>;

// Word counts and values are checked here, before an action exists, so a bad line is refused whole
// and never half applied. Actions capture copies, not views, and so do not depend on the event
// text.
Action Decode(std::string_view event) {
    const Words w = Split(event);
    const std::size_t n = w.args.size();
    if (w.verb == "key" && n >= 2 && (w.args[0] == "down" || w.args[0] == "up")) {
        const bool down = w.args[0] == "down";
        // Taken from rest, not args, to keep inner spaces: in "key down Left Shift" it skips the 5
        // characters of "down " and leaves "Left Shift".
        std::string name(w.rest.substr(w.args[0].size() + 1));
        return [down, name](InputEvent::Targets t) {
            Input& input = Engine::current().input();
            if (down) {
                // Both records change together: Input, and the keyboard drive that computes the
                // axes.
                input.PressKey(name);
                t.keys.Press(name);
            } else {
                input.ReleaseKey(name);
                t.keys.Release(name);
            }
        };
    }
    if ((w.verb == "press" || w.verb == "move" || w.verb == "release") && n == 3) {
        auto id = Parse<long long>(w.args[0]);
        auto x = Parse<float>(w.args[1]), y = Parse<float>(w.args[2]);
        // An empty function is how a malformed line is reported.
        if (!id || !x || !y) return nullptr;
        const Vector2 at{*x, *y};
        if (w.verb == "press") return [id = *id, at](InputEvent::Targets t) { t.pointer.Press(id, at); };
        if (w.verb == "move") return [id = *id, at](InputEvent::Targets t) { t.pointer.Move(id, at); };
        return [id = *id, at](InputEvent::Targets t) { t.pointer.Release(id, at); };
    }
    if (w.verb == "mouse" && n == 3) {
        auto x = Parse<float>(w.args[0]), y = Parse<float>(w.args[1]), width = Parse<float>(w.args[2]);
        if (!x || !y || !width) return nullptr;
        // Hover gets the width carried in the line, not the current screen's, so the result does
        // not depend on a later resize.
        return [at = Vector2{*x, *y}, width = *width](InputEvent::Targets t) {
            t.pointer.Move(PointerInput::kMouse, at);
            t.pointer.controls().Hover(at, width);
        };
    }
    if (w.verb == "focus" && n == 1 && (w.args[0] == "lost" || w.args[0] == "gained")) {
        if (w.args[0] == "gained") return [](InputEvent::Targets) { Engine::current().application().SetPaused(false); };
        return [](InputEvent::Targets t) {
            // Held input is released before the pause begins; gaining focus only lifts the pause
            // and presses nothing again.
            InputEvent::LetGo(t);
            Engine::current().application().SetPaused(true);
        };
    }
    if (w.verb == "size" && n == 2) {
        auto width = Parse<int>(w.args[0]), height = Parse<int>(w.args[1]);
        // Both sides must be at least 1, so "size 1280 0" is no event.
        if (!width || !height || *width < 1 || *height < 1) return nullptr;
        return [width = *width, height = *height](InputEvent::Targets) {
            Engine::current().application().SetScreenSize(width, height);
        };
    }
    if (w.verb == "quit" && n == 0) return [](InputEvent::Targets) { Application::Quit(); };
    if (w.verb == "axis" && n == 2) {
        auto axis = Parse<int>(w.args[0]), value = Parse<int>(w.args[1]);
        // The range of a signed 16-bit integer, ends included.
        if (!axis || !value || *value < -32768 || *value > 32767) return nullptr;
        return [axis = *axis, value = *value](InputEvent::Targets t) { t.pad.Axis(axis, value); };
    }
    if (w.verb == "button" && n == 2 && (w.args[1] == "down" || w.args[1] == "up")) {
        auto button = Parse<int>(w.args[0]);
        if (!button) return nullptr;
        // The pad also receives the input and the held keys, so a button can act through them.
        return [button = *button, down = w.args[1] == "down"](InputEvent::Targets t) {
            t.pad.Press(button, down, Engine::current().input(), t.keys);
        };
    }
    // Compared as a whole line, so an extra word or space makes it no event.
    if (event == "pad removed") return [](InputEvent::Targets t) { t.pad.LetGo(Engine::current().input(), t.keys); };
    return nullptr;
}

} // namespace

bool InputEvent::Apply(std::string_view event, Targets targets) {
    Action action = Decode(event);
    if (!action) return false;
    action(targets);
    return true;
}

// Builds the action and discards it without running it.
bool InputEvent::Valid(std::string_view event) { return Decode(event) != nullptr; }

std::string InputEvent::Key(bool down, std::string_view name) {
    return std::string(down ? "key down " : "key up ") + std::string(name);
}

// The verb is written unchecked; only press, move and release make a line that Decode accepts.
std::string InputEvent::Pointer(std::string_view verb, long long pointer, float x, float y) {
    return std::string(verb) + " " + std::to_string(pointer) + " " + RunJournal::ExactText(x) + " " +
           RunJournal::ExactText(y);
}

std::string InputEvent::Mouse(float x, float y, float screenWidth) {
    return "mouse " + RunJournal::ExactText(x) + " " + RunJournal::ExactText(y) + " " +
           RunJournal::ExactText(screenWidth);
}

// The engine must be running, since its Input is told of each release.
void InputEvent::LetGo(Targets t) {
    Input& input = Engine::current().input();
    t.pad.LetGo(input, t.keys);
    // held() refers to the live set, so this loop must finish before ReleaseAll empties it, or
    // Input would keep those keys down.
    for (const std::string& key : t.keys.held()) input.ReleaseKey(key);
    t.keys.ReleaseAll();
    t.pointer.ReleaseAll();
}

} // namespace wt
