#pragma once

#include <map>
#include <string>

namespace wt {

class Button;
class Input;
class KeyboardDrive;

// A person's hands on the keyboard: keys go down and up by name, into the engine's
// keys and the keyboard's drive axes, the way the window passes on a key.
class PlayerHands {
public:
    static constexpr double kTapSeconds = 0.1;

    PlayerHands(Input& input, KeyboardDrive& keyboard) : input_(input), keyboard_(keyboard) {}

    // Holds the key down, or lets it up.
    void Hold(const std::string& key, bool down);
    // Down now, up kTapSeconds later (by Step).
    void Tap(const std::string& key, double now);
    bool Holding(const std::string& key) const { return held_.count(key) > 0; }
    // Lets up the taps that have lasted long enough.
    void Step(double now);
    void ReleaseAll();

private:
    void Press(const std::string& key);
    void Release(const std::string& key);

    Input& input_;
    KeyboardDrive& keyboard_;
    std::map<std::string, double> held_; // key, when a tap of it ends (-1: held until let up)
};

} // namespace wt
