/*
 * Runs the countdown advert on a small HUD and records what a player would see, frame by frame.
 * MakeHud builds the overlay and the timer, Watch steps the game and logs each change of the
 * overlay, and Texts and Gaps split that log into digits and delays for comparison. The rule for
 * calm driving is checked on its own with a table, then through a vehicle that moves from a slope
 * to level ground.
 */
#include "ads/InGameTimerAd.h"
#include "ads/CalmStretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenAdsWorld.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "physics/Rigidbody.h"
#include "vehicle/ActiveVehicleRegistry.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The overlay as a player sees it: "off", or the digit it shows ("" when blank).
struct Change {
    double at; // game time
    std::string shown;
};

class InGameTimerAdTest : public ScreenAdsWorld {
protected:
    // A HUD with the timer advert and its hidden overlay, first updated now.
    void MakeHud(double interval, bool timerOn) {
        // Both remote values are in place before the component exists, so its first update already
        // finds them.
        remote->Inter_timer = interval;
        remote->timerAD = timerOn;
        GameObject* hud = MakeObject("HUD");
        overlay = MakeObject("AdCounter", hud);
        digit = overlay->AddComponent<Text>();
        overlay->SetActive(false);
        auto* timer = hud->AddComponent<InGameTimerAd>();
        timer->adCounter = overlay;
        timer->numbering = digit;
        Step();
        // Taken after the first Step, so delays count from the timer's first update and not from
        // its creation.
        loopStart = Time::time();
    }

    std::string Shown() const { return overlay->activeSelf() ? digit->text : "off"; }

    std::vector<Change> Watch(double seconds) {
        std::vector<Change> out;
        std::string last = Shown();
        // The 1e-9 absorbs rounding in the summed frame times; a sum landing just under the end
        // would otherwise run one frame more.
        for (const double end = Time::time() + seconds; Time::time() < end - 1e-9;) {
            Step();
            // The assignment inside the braces fills the entry and also moves the comparison on,
            // so a text is recorded once per change, not once per frame.
            if (Shown() != last) out.push_back({Time::time(), last = Shown()});
        }
        return out;
    }

    static std::vector<std::string> Texts(const std::vector<Change>& changes) {
        std::vector<std::string> out;
        for (const Change& c : changes) out.push_back(c.shown);
        return out;
    }

    // Each change's distance from the one before, from `from` for the first.
    static std::vector<double> Gaps(const std::vector<Change>& changes, double from) {
        std::vector<double> out;
        for (const Change& c : changes) {
            // Snaps to whole frames: 0.4999 s is 29.994 frames, which rounds to 30 and gives 0.5
            // s.
            out.push_back(std::round((c.at - from) / kFrame) * kFrame);
            from = c.at;
        }
        return out;
    }

    int Shows() const { return sdk->state(AdFormat::Interstitial).shows; }

    GameObject* overlay = nullptr;
    Text* digit = nullptr;
    double loopStart = 0;
};

// A length mismatch leaves this function at once, so the loop cannot index past the shorter list.
// The tolerance of 1.5 frames is 25 ms: one frame late passes, two frames do not.
void ExpectGaps(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kFrame * 1.5) << "change " << i;
}

TEST_F(InGameTimerAdTest, CountsThreeTwoOneThenAsksAndHidesAMomentLater) {
    StartPlacements();
    MakeHud(10, true);
    std::vector<Change> changes = Watch(12);
    EXPECT_EQ(Texts(changes), (std::vector<std::string>{"3", "2", "1", "", "off"}));
    // The delays add up to 10 + 3 * 0.5 + 0.1 = 11.6 s, so the 12 s watched cover the whole
    // sequence.
    ExpectGaps(Gaps(changes, loopStart), {10, 0.5, 0.5, 0.5, 0.1});
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(sdk->state(AdFormat::Interstitial).placement, "timerAd");
}

TEST_F(InGameTimerAdTest, SwitchedOffItShowsNothingButKeepsTheInterval) {
    StartPlacements();
    MakeHud(10, false);
    EXPECT_TRUE(Watch(15).empty());
    remote->timerAD = true; // takes effect at the next check, 20 s after the start
    // The 15 s already watched include the check at 10 s. These 6 s run to 21 s, just past the
    // check at 20 s.
    std::vector<Change> changes = Watch(6);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes[0].at - loopStart, 20, kFrame * 1.5);
    EXPECT_EQ(changes[0].shown, "3");
}

TEST_F(InGameTimerAdTest, NoOverlayWithoutALoadedInterstitialOrAPlacementService) {
    sdk->options(AdFormat::Interstitial).fill = false;
    Start(false);
    // Each 12 s watch below spans more than two intervals of 5 s, so a late overlay would be seen
    // as well.
    MakeHud(5, true);
    EXPECT_TRUE(Watch(12).empty()); // no placement service
    placements = MakeObjectWith<AdsManager>("AdsManager");
    EXPECT_TRUE(Watch(12).empty()); // nothing loaded
    EXPECT_EQ(Shows(), 0);
}

TEST_F(InGameTimerAdTest, PausingFreezesTheCountdownOnItsDigit) {
    StartPlacements();
    MakeHud(10, true);
    // "2" appears at 10.5 s and "1" would follow at 11 s, so the pause falls in the middle of a
    // digit.
    Watch(10.7);
    ASSERT_EQ(Shown(), "2");
    Time::SetTimeScale(0);
    // Watch cannot be used here: its loop ends on game time, which stands still at time scale 0.
    StepSeconds(5);
    EXPECT_EQ(Shown(), "2");
    Time::SetTimeScale(1);
    EXPECT_EQ(Texts(Watch(2)), (std::vector<std::string>{"1", "", "off"}));
    EXPECT_EQ(Shows(), 1);
}

TEST_F(InGameTimerAdTest, WaitsWhileTheConnectivityCheckerHoldsIt) {
    StartPlacements();
    InternetAvailabilityTestScript* checker = MakeChecker(false, true);
    MakeHud(10, true);
    EXPECT_TRUE(Watch(20).empty());
    checker->isPause = false;
    // The interval ran out during the hold, so the countdown starts within two frames and not
    // after another 10 s.
    Step(2);
    EXPECT_EQ(Shown(), "3");
}

TEST_F(InGameTimerAdTest, AnIntervalShorterThanTheCountdownDoesNotGarbleIt) {
    StartPlacements(0);
    MakeHud(0.5, true);
    std::vector<Change> changes = Watch(2.5);
    EXPECT_EQ(Texts(changes), (std::vector<std::string>{"3", "2", "1", "", "off"}));
    // The sequence ends 2.1 s in. More than four intervals of 0.5 s have passed by then, yet no
    // second "3" cuts in.
    ExpectGaps(Gaps(changes, loopStart), {0.5, 0.5, 0.5, 0.5, 0.1});
    EXPECT_EQ(Shows(), 1);
}

// The cases lie on both sides of the limits: a pitch of -3 passes while 7 and -9 fail, a turn of 6
// degrees per second passes while 20 fails either way, and headings of 70 and 200 make no
// difference.
TEST(CalmStretchTest, OnlyALevelStraightStretchIsCalm) {
    constexpr float kDegrees = 3.14159265f / 180;
    struct Case {
        const char* what;
        Vector3 euler; // degrees: pitch, heading, bank
        float turnDegreesPerSecond;
        bool calm;
    } cases[] = {
        {"level, straight", {0, 70, 0}, 0, true},
        {"gentle rise, slight drift", {-3, 200, 0}, 6, true},
        {"climb", {-9, 0, 0}, 0, false},
        {"descent", {7, 0, 0}, 0, false},
        {"bank", {0, 30, 6}, 0, false},
        {"bend", {0, 0, 0}, 20, false},
        {"bend the other way", {0, 0, 0}, -20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalmStretch::Holds(Quaternion::Euler(c.euler), {0, c.turnDegreesPerSecond * kDegrees, 0}), c.calm)
            << c.what;
}

TEST_F(InGameTimerAdTest, TheCountdownWaitsForTheJeepToReachALevelStretch) {
    StartPlacements();
    GameObject* jeep = MakeObject("Jeep");
    auto* body = jeep->AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity, so it keeps the pose that Teleport gives it.
    body->SetKinematic(true);
    auto* vehicle = jeep->AddComponent<VehicleController>();
    ActiveVehicleRegistry::RegisterPlayerVehicle(vehicle);
    body->Teleport({0, 0, 0}, Quaternion::Euler(-12, 0, 0)); // on a climb
    MakeHud(10, true);
    EXPECT_TRUE(Watch(15).empty());
    // Control goes before the ground levels out, so a calm stretch alone is shown not to start the
    // countdown.
    vehicle->canControl = false;
    body->Teleport({0, 0, 20}, Quaternion::identity()); // level, but a cutscene has the jeep
    EXPECT_TRUE(Watch(2).empty());
    vehicle->canControl = true;
    Step(2);
    EXPECT_EQ(Shown(), "3");
    // The registry is static and can outlast this test's objects, so the vehicle is taken out of
    // it again.
    ActiveVehicleRegistry::RegisterPlayerVehicle(nullptr);
}

} // namespace
} // namespace wt
