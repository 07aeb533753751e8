#pragma once

namespace wt {

// A player's moment on a screen before pressing on it. It counts real time, so that a
// game frozen by a pause, a dialog or an advert is looked at too.
class AutopilotLook {
public:
    static constexpr double kSeconds = 0.5;

    // True once the same screen has been on view for kSeconds.
    bool Settled(const void* screen);
    // After a press: the next screen, even the same one, gets its own look.
    void Reset() { screen_ = nullptr; }

private:
    const void* screen_ = nullptr;
    double since_ = 0;
};

} // namespace wt
