#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wt {

// Keys by name ("P", "Escape", "Space", "Up") and named axes ("Vertical",
// "Horizontal"). The window, the autopilot and the driver all write here; what
// they write is seen from the next frame on.
class Input {
public:
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // Some key went down this frame.
    static bool anyKeyDown();
    static float GetAxis(std::string_view axis);

    // A tap: down in the next frame, up in the one after.
    void TapKey(std::string key);
    void PressKey(std::string key);
    void ReleaseKey(std::string key);
    void SetAxis(std::string_view axis, float value);
    void ClearAxes();

    void BeginFrame();

    bool held(std::string_view key) const;
    bool down(std::string_view key) const;
    bool up(std::string_view key) const;
    bool anyDown() const { return !down_.empty(); }
    float axis(std::string_view name) const;

private:
    enum class Edge { Down, Up };
    std::vector<std::pair<std::string, Edge>> queued_;
    std::vector<std::string> tapped_; // released the frame after they are seen
    std::vector<std::string> releaseNow_;
    std::set<std::string, std::less<>> held_, down_, up_;
    std::map<std::string, float, std::less<>> axes_;
};

} // namespace wt
