/*
 * Puts the jeep into bad positions on flat ground and checks the automatic reset, the 4x tip for a
 * stalled climb and the speedometer. The fixture adds JeepRecovery, gives the player control,
 * starts the engine and lets the jeep settle before a test begins. Tests then place the jeep or
 * hold an axis and step the game until something happens or a time limit runs out. Input axes keep
 * their value until they are set again, so a test that reuses the jeep has to release them.
 */
#include <functional>
#include <string>

#include "GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/JeepController.h"
#include "game/JeepRecovery.h"
#include "game/Speedometer.h"
#include "game/StallHint.h"
#include "game/UIManager.h"
#include "physics/TerrainCollider.h"

namespace wt {
namespace {

// The gameplay scene on flat ground with the jeep handed to the player.
class RecoveryTest : public GameWorld {
public:
    // The log is emptied last, so messages from starting the scene can't be taken for those of a
    // test.
    RecoveryTest() {
        jeep = StartGameplay();
        jeep->gameObject().AddComponent<JeepRecovery>();
        Step();
        Vehicle().SetCanControl(true);
        Vehicle().StartEngine();
        StepSeconds(0.5);
        ClearLog();
    }

    VehicleController& Vehicle() { return *jeep->vehicleController; }
    void Place(Vector3 at, Vector3 euler) { Vehicle().Teleport(at, Quaternion::Euler(euler.x, euler.y, euler.z)); }
    void SetAxis(const std::string& axis, float value) { engine().input().SetAxis(axis, value); }
    // Seconds of game time until the reset begins, or `limit` when it never does.
    double SecondsToReset(double limit) {
        // Measures game time, so that clock must be running: if it stood still, the limit would
        // never be reached. Returning exactly the limit means that no reset began.
        const double start = Time::time();
        while (Time::time() - start < limit) {
            Step();
            if (Vehicle().resetPending()) return Time::time() - start;
        }
        return limit;
    }
    // An up vector with y above 0.95 allows a lean of about 18 degrees.
    bool Upright() const { return jeep->transform().up().y > 0.95f; }

    JeepController* jeep = nullptr;
};

TEST_F(RecoveryTest, EachStuckStatePutsTheJeepBackOnceWithItsReason) {
    struct Case {
        const char* reason;
        std::function<void(RecoveryTest&)> set;
        double least, most; // seconds until the reset
    };
    // least and most bracket the wait for each state: about 3 seconds when tipped over, 1.5 below
    // the world and 7 when stuck with the gas on.
    const Case cases[] = {
        {"upside down",
         [](RecoveryTest& t) {
             t.Place({0, 2, 10}, {0, 0, 180});
         },
         2.9, 3.5},
        {"on its side",
         [](RecoveryTest& t) {
             t.Place({0, 2, 10}, {0, 0, 90});
         },
         2.9, 3.5},
        {"below the world",
         [](RecoveryTest& t) {
             t.Place({0, -4, 10}, {0, 0, 0});
         },
         1.4, 1.7},
        {"stuck",
         [](RecoveryTest& t) {
             // The gas on, the hand brake holding the driven wheels: going nowhere.
             t.SetAxis("Vertical", 1);
             t.SetAxis("Brake", 1);
         },
         6.9, 7.5},
        {"below the world",
         [this](RecoveryTest& t) {
             // Fallen through the terrain onto whatever lies under it (left there: the last case).
             GameObject* hill = MakeObject("Hill");
             hill->transform().SetPosition({-20, 6, -10});
             auto* ground = hill->AddComponent<TerrainCollider>();
             // Nine heights 20 apart make a flat sheet 40 by 40 at y 6, well above the jeep at
             // 0.3. The jeep still has ground under its wheels, so it's the terrain overhead that
             // makes this count as below the world.
             ground->columns = ground->rows = 3;
             ground->cellSize = 20;
             ground->heights.assign(9, 0.0f);
             ground->Refresh();
             t.Place({0, 0.3f, 10}, {0, 0, 0});
         },
         1.4, 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        StepSeconds(2.5); // past the previous reset's quiet time
        ClearLog();
        c.set(*this);
        // The first call has to run out without a reset, and the second then counts from zero. For
        // a jeep upside down that is 2.9 seconds of nothing, then a reset within 3.5 - 2.9 + 0.1 =
        // 0.7 seconds.
        EXPECT_GT(SecondsToReset(c.least), c.least - 0.05) << "not before its time";
        EXPECT_LT(SecondsToReset(c.most - c.least + 0.1), c.most - c.least + 0.1);
        EXPECT_TRUE(LogContains(std::string("Jeep: automatic reset (") + c.reason + ")"));
        StepSeconds(0.3);
        EXPECT_LT(Vector3::Distance(jeep->transform().position(), Find("Spawns/S0")->transform().position()), 1)
            << "back at the start, no checkpoint passed";
        EXPECT_TRUE(Upright());
        // Releases the axes held by the stuck case, so the jeep doesn't drive off or stall in the
        // next one.
        SetAxis("Vertical", 0);
        SetAxis("Brake", 0);
    }
}

TEST_F(RecoveryTest, NoResetWhileTheJeepIsNotThePlayers) {
    struct Case {
        const char* when;
        std::function<void(RecoveryTest&)> take, give;
        // take removes the jeep from the player's hands and give returns it. A fade ends by
        // itself, so it has to be renewed in every frame of the wait.
        bool retake = false; // taken again every frame (a fade lasts only a second)
    };
    const Case cases[] = {
        {"a cutscene has the control", [](RecoveryTest& t) { t.Vehicle().SetCanControl(false); },
         [](RecoveryTest& t) { t.Vehicle().SetCanControl(true); }},
        {"the game is paused", [](RecoveryTest&) { UIManager::instance->ShowPausePanel(); },
         [](RecoveryTest&) { UIManager::instance->GameResume(); }},
        {"the screen fades", [](RecoveryTest&) { SetActive(UIManager::instance->fadeInout, true); },
         [](RecoveryTest&) { SetActive(UIManager::instance->fadeInout, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        c.take(*this);
        // Upside down is a state that is known to bring a reset within 3.5 seconds, so its absence
        // below comes from the condition under test.
        Place({0, 2, 10}, {0, 0, 180});
        StepSeconds(0.2);
        // Counts frames and not seconds, because a paused game may not move its clock. At 60
        // frames a second this is 5 seconds, longer than the upside down wait.
        for (int i = 0; i < 300; ++i) { // frames go on, paused or not
            if (c.retake) c.take(*this);
            Step();
        }
        EXPECT_FALSE(Vehicle().resetPending());
        EXPECT_FALSE(LogContains("automatic reset"));
        c.give(*this);
        EXPECT_LT(SecondsToReset(3.6), 3.6) << "the count starts again once the player drives";
        // Lets the reset finish and its quiet time pass, so the next case starts with a jeep that
        // can be reset again.
        StepSeconds(2.5);
        ClearLog();
    }
}

TEST_F(RecoveryTest, TheTwoByFourTipShowsWhenTheJeepStallsOnAClimbInTwoByTwo) {
    jeep->GetComponent<JeepRecovery>()->SetEnabled(false); // the stall goes on here
    auto* hint = jeep->gameObject().AddComponent<StallHint>();
    GameObject* tip = UIManager::instance->_use4xPopup.get();
    GameObject* hand = UIManager::instance->_4xHand.get();
    // Held nose up a climb with the gas on and going nowhere: the stall of a 2x climb.
    Vehicle().driveType = VehicleController::kRearWheelDrive;
    // A pitch of -15 points the nose up. The body is made kinematic next, so it hangs at this
    // angle without falling or rolling, however long the gas is held.
    Place({0, 3, 10}, {-15, 0, 0});
    Vehicle().rigidbody()->SetKinematic(true);
    SetAxis("Vertical", 1);
    // Looks 0.2 seconds before the stall time and again 0.2 seconds after it.
    StepSeconds(hint->stallSeconds - 0.2);
    EXPECT_FALSE(tip->activeSelf()) << "a moment's stall is no stall";
    StepSeconds(0.4);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
    // Both are switched off by hand, so a tip seen later must have been shown a second time.
    tip->SetActive(false);
    hand->SetActive(false);
    // The tip came on within the last 0.4 seconds, so this check falls more than 2 seconds before
    // the repeat is due, and the one after it just past that moment.
    StepSeconds(hint->repeatSeconds - 2.5);
    EXPECT_FALSE(tip->activeSelf()) << "not again so soon";
    StepSeconds(2.5);
    EXPECT_TRUE(tip->activeSelf()) << "still stalled later: shown again";

    struct Case {
        const char* what;
        std::function<void(RecoveryTest&)> set;
    };
    // Each case takes away one condition of the stall that is set up again before it: 2x drive,
    // the climb or the gas.
    const Case quiet[] = {
        {"in 4x", [](RecoveryTest& t) { t.jeep->UpgradeEngine(true); }},
        {"on the flat",
         [](RecoveryTest& t) {
             t.Place({0, 3, 10}, {0, 0, 0});
         }},
        {"downhill",
         [](RecoveryTest& t) {
             t.Place({0, 3, 10}, {15, 0, 0});
         }},
        {"without the gas", [](RecoveryTest& t) { t.SetAxis("Vertical", 0); }},
    };
    for (const Case& c : quiet) {
        tip->SetActive(false);
        jeep->UpgradeEngine(false);
        Place({0, 3, 10}, {-15, 0, 0});
        SetAxis("Vertical", 1);
        c.set(*this);
        // Waits longer than the repeat pause, so the silence comes from the changed condition and
        // not from the tip having been shown recently.
        StepSeconds(hint->repeatSeconds + 1);
        EXPECT_FALSE(tip->activeSelf()) << c.what;
    }
}

TEST_F(RecoveryTest, TheSpeedometerSaysWhenTheJeepIsBacking) {
    auto* meter = MakeObject("Speedometer")->AddComponent<Speedometer>();
    meter->value = MakeObject("Value")->AddComponent<Text>();
    meter->unit = MakeObject("Unit")->AddComponent<Text>();
    SetAxis("Vertical", -1);
    StepSeconds(3);
    // The number is a size without a sign, so backing also has to read above 3; the direction
    // shows in the unit text alone.
    EXPECT_GT(std::stoi(meter->value->text), 3) << "the digits count backwards speed too";
    EXPECT_EQ(meter->unit->text, "km/h  REVERSE");
    SetAxis("Vertical", 1);
    // Four seconds, since the jeep first has to lose its backward speed before it can gain any
    // forwards.
    StepSeconds(4);
    EXPECT_GT(std::stoi(meter->value->text), 3);
    EXPECT_EQ(meter->unit->text, "km/h");
}

} // namespace
} // namespace wt
