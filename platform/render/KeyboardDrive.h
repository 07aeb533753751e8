#pragma once

#include <set>
#include <string>

namespace wt {

// The keyboard's share of the drive axes, in every control mode: arrows or WASD
// steer and drive, either Shift (or Space) brakes.
class KeyboardDrive {
public:
    struct Axes {
        float horizontal = 0, vertical = 0, brake = 0;
    };

    void Press(const std::string& key) { held_.insert(key); }
    void Release(const std::string& key) { held_.erase(key); }
    void ReleaseAll() { held_.clear(); }
    const std::set<std::string>& held() const { return held_; }
    Axes axes() const;

private:
    bool Any(const char* a, const char* b) const { return held_.count(a) || held_.count(b); }

    std::set<std::string> held_;
};

} // namespace wt
