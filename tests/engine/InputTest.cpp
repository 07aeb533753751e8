/*
 * Writes keys and axes to the engine's input, steps frames and reads them back through the static
 * getters, which show new input only from the next frame on.
 */
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Input.h"

namespace wt {
namespace {

using InputTest = TestWorld;

struct KeyState {
    bool down, held, up;
    bool operator==(const KeyState&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print a failed comparison.
void PrintTo(const KeyState& s, std::ostream* os) {
    *os << "{down " << s.down << ", held " << s.held << ", up " << s.up << "}";
}

KeyState Space() { return {Input::GetKeyDown("Space"), Input::GetKey("Space"), Input::GetKeyUp("Space")}; }

TEST_F(InputTest, KeysAreSeenFromTheNextFrameAsDownHeldAndUp) {
    constexpr KeyState kDown{true, true, false}, kHeld{false, true, false}, kUp{false, false, true},
        kIdle{false, false, false};
    Input& input = engine().input();

    input.TapKey("Space");
    EXPECT_EQ(Space(), kIdle) << "written input waits for the next frame";
    std::vector<KeyState> frames;
    for (int i = 0; i < 3; ++i) {
        Step();
        frames.push_back(Space());
    }
    EXPECT_EQ(frames, (std::vector<KeyState>{kDown, kUp, kIdle})) << "a tap";

    frames.clear();
    // Held over three frames, the key is down only in the first; the release then shows as up for
    // one frame.
    input.PressKey("Space");
    for (int i = 0; i < 3; ++i) {
        Step();
        frames.push_back(Space());
    }
    input.ReleaseKey("Space");
    for (int i = 0; i < 2; ++i) {
        Step();
        frames.push_back(Space());
    }
    EXPECT_EQ(frames, (std::vector<KeyState>{kDown, kHeld, kHeld, kUp, kIdle})) << "a hold";
    EXPECT_FALSE(Input::GetKey("Escape"));
}

TEST_F(InputTest, AxesAreClampedToOneEitherWay) {
    Input& input = engine().input();
    // Beyond the range, so it reads back as 1, while -0.5 passes unchanged.
    input.SetAxis("Vertical", 3);
    input.SetAxis("Horizontal", -0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Unknown"), 0);
    // No Step follows: unlike a written axis, clearing is seen at once.
    input.ClearAxes();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

} // namespace
} // namespace wt
