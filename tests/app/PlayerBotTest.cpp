// The player bot's senses and hands: what it reads off the screen, when it acts on
// what it saw, and the keys it holds for what it decides.
#include <gtest/gtest.h>

#include <vector>

#include "GlanceHistory.h"
#include "PlayerDriving.h"
#include "PlayerHands.h"
#include "WheelFeel.h"
#include "ScreenGlance.h"
#include "engine/Input.h"
#include "render/KeyboardDrive.h"

namespace wt {
namespace {

constexpr double kFrame = 1.0 / 60;

ScreenGlance Driving(double time, float bearing, float distance, float speed) {
    ScreenGlance g;
    g.time = time;
    g.hud = g.guide = true;
    g.bearing = bearing;
    g.distance = distance;
    g.speed = speed;
    return g;
}

TEST(ScreenGlanceTest, ReadsTheNumbersAndTheArrowAsAPlayerDoes) {
    struct Case {
        const char* text;
        float number;
    } numbers[] = {{"120 m", 120}, {"42", 42}, {" 7 km/h", 7}, {"-12", 12}, {"", -1}, {"m 40", -1}, {"--", -1}};
    for (const Case& c : numbers) EXPECT_EQ(ScreenGlance::LeadingNumber(c.text), c.number) << c.text;
    // The arrow turns clockwise (negative z) as the target lies to the right.
    struct Turn {
        float z, bearing;
    } turns[] = {{0, 0}, {-30, 30}, {30, -30}, {330, 30}, {-330, -30}, {180, 180}, {-180, 180}, {90, -90}, {270, 90}};
    for (const Turn& t : turns) EXPECT_FLOAT_EQ(ScreenGlance::BearingOfArrow(t.z), t.bearing) << t.z;
}

TEST(GlanceHistoryTest, RecallsTheLastGlanceAtOrBeforeATime) {
    GlanceHistory history;
    EXPECT_EQ(history.At(5), nullptr);
    for (int frame = 0; frame <= 600; ++frame) history.Add(Driving(frame * kFrame, static_cast<float>(frame), 100, 30));
    const double now = 600 * kFrame;
    // A reaction time back: the glance of 15 frames ago, not a newer one, even with the clock's rounding.
    ASSERT_NE(history.At(now - 0.25), nullptr);
    EXPECT_EQ(history.At(now - 0.25)->bearing, 585);
    EXPECT_EQ(history.At(now)->bearing, 600);
    EXPECT_EQ(history.At(now - 0.26)->bearing, 584);
    // Forgotten past the horizon, but the one at it is still there.
    EXPECT_NE(history.At(now - GlanceHistory::kKeepSeconds), nullptr);
    EXPECT_EQ(history.At(now - GlanceHistory::kKeepSeconds - 0.1), nullptr);
    history.Clear();
    EXPECT_EQ(history.At(now), nullptr);
}

// Feeds the same screen every frame from `from` to `to` and returns the keys of the last frame.
PlayerDriving::Keys Watch(PlayerDriving& driving, GlanceHistory& history, double from, double to,
                          const ScreenGlance& screen) {
    PlayerDriving::Keys keys;
    for (double t = from; t <= to + 1e-9; t += kFrame) {
        ScreenGlance g = screen;
        g.time = t;
        history.Add(g);
        keys = driving.Step(history, t);
    }
    return keys;
}

TEST(PlayerDrivingTest, ActsOnlyOnWhatItSawAReactionTimeAgo) {
    PlayerDriving driving;
    GlanceHistory history;
    driving.Restart(0);
    Watch(driving, history, 0, 2, Driving(0, 0, 100, 30));
    // The arrow swings hard right at t = 2: the hands keep straight until 250 ms later.
    bool steeredEarly = false;
    double firstRight = -1;
    for (double t = 2 + kFrame; t < 3; t += kFrame) {
        history.Add(Driving(t, 60, 100, 30));
        const int steer = driving.Step(history, t).steer;
        if (steer != 0 && t < 2 + PlayerDriving::kReaction - 1e-9) steeredEarly = true;
        if (steer > 0 && firstRight < 0) firstRight = t;
    }
    EXPECT_FALSE(steeredEarly);
    EXPECT_NEAR(firstRight, 2 + PlayerDriving::kReaction, 2 * kFrame);
}

// The share of frames, after the first second, with the key of each side down while the
// screen stays as given.
struct Held {
    double left = 0, right = 0;
};
Held SteeringFor(const ScreenGlance& screen) {
    PlayerDriving driving;
    GlanceHistory history;
    driving.Restart(0);
    int frames = 0, left = 0, right = 0;
    for (double t = 0; t < 4; t += kFrame) {
        ScreenGlance g = screen;
        g.time = t;
        history.Add(g);
        const int steer = driving.Step(history, t).steer;
        if (t < 1) continue;
        ++frames;
        left += steer < 0;
        right += steer > 0;
    }
    return {double(left) / frames, double(right) / frames};
}

TEST(PlayerDrivingTest, SteersOnACurveToTheTargetSharperTheNearerAndMoreToTheSide) {
    const Held ahead = SteeringFor(Driving(0, 1, 100, 30));
    EXPECT_EQ(ahead.left + ahead.right, 0);
    const Held farRight = SteeringFor(Driving(0, 30, 120, 30));
    const Held nearRight = SteeringFor(Driving(0, 30, 25, 30));
    const Held nearLeft = SteeringFor(Driving(0, -30, 25, 30));
    EXPECT_EQ(farRight.left + nearRight.left, 0);
    EXPECT_GT(farRight.right, 0);
    EXPECT_GT(nearRight.right, farRight.right + 0.1);
    EXPECT_EQ(nearLeft.right, 0);
    EXPECT_NEAR(nearLeft.left, nearRight.right, 0.05);
    // Facing away: round at full lock, the key down all along.
    EXPECT_EQ(SteeringFor(Driving(0, 150, 60, 20)).right, 1);
    EXPECT_EQ(SteeringFor(Driving(0, -120, 60, 20)).left, 1);
    // The throttle on the straight, the brake before a hard turn.
    PlayerDriving driving;
    GlanceHistory history;
    EXPECT_EQ(Watch(driving, history, 0, 1, Driving(0, 0, 100, 20)).pedal, 1);
    EXPECT_EQ(Watch(driving, history, 1, 2, Driving(0, 70, 100, 30)).pedal, -1);
}

TEST(WheelFeelTest, TheWheelsFollowTheKeyAndAreSteeredToWhereTheyShouldBe) {
    WheelFeel feel;
    feel.Step(1, kFrame);
    EXPECT_NEAR(feel.position(), WheelFeel::kTap + kFrame * (1 - WheelFeel::kTap) / WheelFeel::kRampSeconds, 1e-4);
    for (int i = 0; i < 30; ++i) feel.Step(1, kFrame);
    EXPECT_EQ(feel.position(), 1);
    // The other key first brings them back to the middle, at the quick return.
    for (int i = 0; i < 5; ++i) feel.Step(-1, kFrame);
    EXPECT_NEAR(feel.position(), 1 - 5 * kFrame / WheelFeel::kReturnSeconds, 1e-4);
    feel.Centre();
    // Holding the key while short of the wanted wheel keeps it there.
    for (float wanted : {0.4f, -0.7f, 0.0f}) {
        for (int i = 0; i < 60; ++i) feel.Step(feel.KeyFor(wanted), kFrame);
        EXPECT_NEAR(feel.position(), wanted, 0.08) << wanted;
    }
}

TEST(PlayerDrivingTest, AStalledClimbGetsFourByFourThenWaysRoundThenRedo) {
    PlayerDriving driving;
    GlanceHistory history;
    driving.Restart(0);
    ScreenGlance stalled = Driving(0, 40, 30, 0);
    // Up held, the speedometer at 0: Tab once, not again while the change has yet to show.
    int tabs = 0;
    for (double t = 0; t < 4; t += kFrame) {
        stalled.time = t;
        history.Add(stalled);
        tabs += driving.Step(history, t).shift4x;
    }
    EXPECT_EQ(tabs, 1);
    // In 4x and still stuck: it backs out with the wheel to the target's side, drives away
    // and round, and only then heads for the target again; stuck once more, it goes
    // farther round before it does.
    stalled.fourWheel = true;
    ScreenGlance moving = stalled; // and coming nearer: no REDO while it tries
    moving.speed = 15;
    moving.distance = 20;
    double t = 4;
    std::vector<double> roundTrips; // from the end of a back-out to heading for the target again
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool backedOut = false;
        double backOutEnd = -1;
        for (; t < 60; t += kFrame) {
            ScreenGlance g = backedOut ? moving : stalled;
            g.time = t;
            history.Add(g);
            const PlayerDriving::Keys keys = driving.Step(history, t);
            if (keys.pedal < 0) {
                EXPECT_EQ(keys.steer, 1);
                backedOut = true;
            } else if (backedOut && backOutEnd < 0) {
                backOutEnd = t;
            }
            if (backOutEnd >= 0 && keys.steer > 0) break; // toward the arrow again
        }
        ASSERT_GE(backOutEnd, 0) << attempt;
        roundTrips.push_back(t - backOutEnd);
    }
    EXPECT_GE(roundTrips[0], PlayerDriving::kRetreatSeconds);
    EXPECT_GE(roundTrips[1], roundTrips[0] + PlayerDriving::kRoundSeconds / 2);
    // No metre nearer for long: REDO, once, then time for it to work.
    int redos = 0;
    for (double end = t + PlayerDriving::kHopelessSeconds; t < end; t += kFrame) {
        stalled.time = t;
        history.Add(stalled);
        redos += driving.Step(history, t).redo;
    }
    EXPECT_EQ(redos, 1);
}

TEST(PlayerDrivingTest, KeepsItsHandsStillWhileTheHudIsAway) {
    PlayerDriving driving;
    GlanceHistory history;
    driving.Restart(0);
    ScreenGlance cutscene;
    const PlayerDriving::Keys keys = Watch(driving, history, 0, PlayerDriving::kHopelessSeconds + 5, cutscene);
    EXPECT_EQ(keys.steer, 0);
    EXPECT_EQ(keys.pedal, 0);
    EXPECT_FALSE(keys.redo);
    EXPECT_FALSE(keys.shift4x);
}

TEST(PlayerHandsTest, KeysGoDownAndUpOnTheKeyboardsWay) {
    Input input;
    KeyboardDrive keyboard;
    PlayerHands hands(input, keyboard);
    hands.Hold("Up", true);
    hands.Hold("Right", true);
    hands.Tap("Return", 0);
    input.BeginFrame();
    EXPECT_TRUE(input.held("Up"));
    EXPECT_TRUE(input.down("Return"));
    EXPECT_EQ(keyboard.axes().vertical, 1);
    EXPECT_EQ(keyboard.axes().horizontal, 1);
    // A tap lasts its time, then goes up.
    hands.Step(PlayerHands::kTapSeconds / 2);
    input.BeginFrame();
    EXPECT_TRUE(input.held("Return"));
    hands.Step(PlayerHands::kTapSeconds);
    input.BeginFrame();
    EXPECT_TRUE(input.up("Return"));
    hands.Hold("Right", false);
    EXPECT_EQ(keyboard.axes().horizontal, 0);
    hands.ReleaseAll();
    input.BeginFrame();
    EXPECT_FALSE(input.held("Up"));
    EXPECT_EQ(keyboard.axes().vertical, 0);
}

} // namespace
} // namespace wt
