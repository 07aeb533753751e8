#pragma once

namespace wt {

class GamepadDrive;
class KeyboardDrive;
class PointerInput;
class Window;

// Turns the window's events into the game's input: keys by name into Input and the
// keyboard drive, a game controller into the gamepad drive, mouse and touch into presses, focus into pause and resume, the
// size into the screen size, closing into quitting.
class WindowEvents {
public:
    // Every event goes through the run's journal (InputEvent lines) on its way in.
    static void Pump(const Window& window, PointerInput& pointer, KeyboardDrive& keys, GamepadDrive& pad);
    // While a replay supplies the input: only closing the window is heard.
    static void Drain();
};

} // namespace wt
