/*
 * Runs the jeep through its trigger volumes, resets and engine settings in a started gameplay
 * scene, and checks what is left in the vehicle, the HUD, the events and the log. The fixture
 * starts the scene and steps it once, after which the vehicle can be reached through the jeep.
 * Most volumes are handed straight to OnTriggerEnter, while the checkpoint chain is left to the
 * physics. GameManager, UIManager and EventManager are reached through statics, so the table test
 * puts engine, control, speed, fade and events back to a known state before each row.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "game/EnableCheckpoint.h"
#include "game/EnableText.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/JeepController.h"
#include "game/UIManager.h"
#include "physics/BoxCollider.h"

namespace wt {
namespace {

// Hears every gameplay event and remembers the order.
class EventLog : public Component {
public:
    // Holds event names in the order they were raised, repeats included. Listen doesn't empty it;
    // the table test does that itself before each row.
    std::vector<std::string> heard;
    void Listen() {
        // Drops the handles of the previous call first, so the list holds one handle per event
        // however often Listen is called.
        listening_.clear();
        const std::pair<const char*, GameEvent*> events[] = {
            {"onMainGorrila", &EventManager::onMainGorrila}, {"onGiraffaCross", &EventManager::onGiraffaCross},
            {"onArmyCross", &EventManager::onArmyCross},     {"onFeulLow", &EventManager::onFeulLow},
            {"onGameEnd", &EventManager::onGameEnd},         {"onMemories", &EventManager::onMemories},
            {"onFadeIn", &EventManager::onFadeIn},           {"onLevelStart", &EventManager::onLevelStart}};
        // The init capture copies the name into a string of its own, so the handler doesn't depend
        // on the loop variable, which is gone by the time an event is raised.
        for (auto [name, event] : events)
            listening_.push_back(
                event->Add(this, std::function<void()>([this, name = std::string(name)] { heard.push_back(name); })));
    }

private:
    // The handlers capture this component, so their handles are kept here and live no longer than
    // it does.
    std::vector<Subscription> listening_;
};

class JeepTest : public GameWorld {
public:
    using GameWorld::LogContains; // for the table's checks
    // The jeep comes from StartGameplay in the initializer list, which takes the place of the
    // nullptr default below. It has to be set before the body runs, since the tests rely on the
    // step taken there.
    JeepTest() : jeep_(StartGameplay()) {
        Step(); // the jeep's first update takes its vehicle controller
    }

    // Builds a trigger box 4 wide, 4 high and 1 deep. The default place at z 30 spans 29.5 to
    // 30.5, ahead of the jeep's start near the origin, so a test can hand the collider over itself
    // without the jeep touching it first.
    GameObject* Volume(const std::string& tag, Vector3 at = {0, 0, 30}) {
        GameObject* v = MakeObject("Volume_" + tag);
        v->SetTag(tag);
        v->transform().SetPosition(at);
        auto* box = v->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 4, 1};
        return v;
    }
    // Valid only once the jeep has had its first update, which the fixture's constructor sees to;
    // Body() depends on it too.
    VehicleController& Vehicle() { return *jeep_->vehicleController; }
    Rigidbody& Body() { return *Vehicle().rigidbody(); }
    bool FadeShown() { return UIManager::instance->fadeInout->activeSelf(); }

    JeepController* jeep_ = nullptr;
};

TEST_F(JeepTest, EveryTagRunsItsRowOfTheDispatchTable) {
    // The expected state after one volume is entered. A null event means that nothing may be
    // heard, and volumeStays is false for pickups that switch their volume off. prepare runs
    // before the trigger and check after it; either may be null.
    struct Row {
        const char* tag;
        bool stops, engineOn, controlOn, fade;
        const char* event;
        bool volumeStays;
        std::function<void(GameObject& volume)> prepare;
        std::function<void(JeepTest& t, GameObject& volume)> check;
    };
    // The rows must stand in the same order as the jeep's own table, because the two tag lists are
    // compared as whole vectors. The last row, Untagged, has no entry there and shows that an
    // unknown tag changes nothing.
    const Row rows[] = {
        {"checkPoint", false, true, true, false, nullptr, false, nullptr,
         [](JeepTest& t, GameObject& v) {
             EXPECT_EQ(GameManager::instance->playerRespawnPoint.get(), &v);
             EXPECT_TRUE(t.jeep_->checkPointCollect->isPlaying());
         }},
        {"Coins", false, true, true, false, nullptr, false, nullptr,
         [](JeepTest& t, GameObject&) {
             EXPECT_TRUE(t.jeep_->CointCollect->isPlaying());
             EXPECT_EQ(GameData::TotalCash(), 0) << "coins are paid at the level's end";
         }},
        {"HelpGirl", true, false, true, true, nullptr, true,
         [](GameObject& v) { v.AddComponent(Registry::Find("HelpGirl")->create()); },
         [](JeepTest&, GameObject&) {
             EXPECT_EQ(EventManager::onFadeIn.size(), 2u) << "the log, and the girl's cutscene waiting for the fade";
         }},
        {"DeAttach", true, false, true, true, nullptr, true, nullptr, nullptr},
        {"Finish", true, false, false, true, nullptr, true, nullptr, nullptr},
        {"Bander", true, false, false, false, "onMainGorrila", true, nullptr, nullptr},
        {"Gorila", false, true, true, false, nullptr, true,
         [](GameObject& v) { v.AddComponent(Registry::Find("GorrilaDeath")->create()); },
         [](JeepTest& t, GameObject&) { EXPECT_TRUE(t.LogContains("Story: a gorilla is knocked over")); }},
        {"SmallBander", false, true, true, false, nullptr, true,
         [](GameObject& v) { v.AddComponent<EnableText>()->SetEnabled(false); },
         [](JeepTest&, GameObject& v) { EXPECT_TRUE(v.GetComponent<EnableText>()->enabled()); }},
        {"4x", false, true, true, false, nullptr, false, nullptr,
         [](JeepTest&, GameObject&) {
             EXPECT_TRUE(UIManager::instance->_4xHand->activeSelf());
             EXPECT_TRUE(UIManager::instance->_use4xPopup->activeSelf());
         }},
        {"Giraffa", true, false, false, false, "onGiraffaCross", true, nullptr, nullptr},
        {"Army", true, false, false, false, "onArmyCross", true, nullptr, nullptr},
        {"NoFuel", false, true, true, false, "onFeulLow", true, nullptr,
         [](JeepTest& t, GameObject&) {
             // Both limits fall to 10 and the loop doesn't put them back, so the rows after this
             // one run with the weakened vehicle. They don't look at speed or torque limits.
             EXPECT_EQ(t.Vehicle().maxSpeed, 10);
             EXPECT_EQ(t.Vehicle().maxEngineTorque, 10);
             EXPECT_FLOAT_EQ(t.Body().drag(), 0.5f);
         }},
        {"Final", true, false, false, false, "onGameEnd", true, nullptr, nullptr},
        {"Memories", true, false, false, false, "onMemories", true, nullptr, nullptr},
        {"Untagged", false, true, true, false, nullptr, true, nullptr, nullptr},
    };

    // Compares the tags of the real table with those tested here, so a tag that is added, removed
    // or moved there fails until the rows follow. Untagged is left out because it stands for a tag
    // without an entry.
    std::vector<std::string> tags;
    for (const auto& entry : JeepController::TriggerTable()) tags.emplace_back(entry.tag);
    std::vector<std::string> covered;
    for (const Row& r : rows)
        if (std::string(r.tag) != "Untagged") covered.emplace_back(r.tag);
    EXPECT_EQ(tags, covered) << "every row of the table, in table order";

    auto* log = MakeObjectWith<EventLog>("EventLog");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        // Each row starts with the engine running, the player in control, a speed of 5 and no
        // fade. A false in the engine or control column therefore means that the trigger switched
        // it off, not that it was never on.
        Vehicle().StartEngine();
        Vehicle().SetCanControl(true);
        Body().SetVelocity({0, 0, 5});
        UIManager::instance->fadeInout->SetActive(false);
        // Must come before Listen, or the log would lose its own subscriptions as well. It also
        // removes listeners left by earlier rows, which the count of two in the HelpGirl row
        // depends on.
        EventManager::ClearAll();
        log->heard.clear();
        log->Listen();

        // The volumes of earlier rows stay in the scene at the same place. That does no harm here
        // because the loop takes no step, so the physics never gets to report them.
        GameObject* v = Volume(r.tag);
        // The script has to be on the volume before the trigger, since the handler looks for it
        // there during the call.
        if (r.prepare) r.prepare(*v);
        jeep_->OnTriggerEnter(*v->GetComponent<BoxCollider>());

        // The jeep was given a speed of 5 just before, so anything under 0.01 means that the
        // trigger itself stopped it.
        EXPECT_EQ(Body().velocity().magnitude() < 0.01f, r.stops);
        EXPECT_EQ(Vehicle().engineRunning, r.engineOn);
        EXPECT_EQ(Vehicle().canControl, r.controlOn);
        EXPECT_EQ(FadeShown(), r.fade);
        // Compares the whole list, so a second event, or the right one raised twice, fails as
        // well.
        EXPECT_EQ(log->heard, r.event ? std::vector<std::string>{r.event} : std::vector<std::string>{});
        EXPECT_EQ(v->activeSelf(), r.volumeStays);
        if (r.check) r.check(*this, *v);
    }
}

// Uses two tags whose rows above add a script in prepare, this time without it. The missing script
// must give an error, and for HelpGirl the engine must still be switched off.
TEST_F(JeepTest, AVolumeWithoutItsScriptIsLoggedAndTheJeepStillStops) {
    GameObject* girl = Volume("HelpGirl");
    jeep_->OnTriggerEnter(*girl->GetComponent<BoxCollider>());
    EXPECT_TRUE(LogContains("has no HelpGirl", LogType::Error));
    EXPECT_FALSE(Vehicle().engineRunning);
    GameObject* text = Volume("SmallBander");
    jeep_->OnTriggerEnter(*text->GetComponent<BoxCollider>());
    EXPECT_TRUE(LogContains("has no EnableText", LogType::Error));
}

TEST_F(JeepTest, DrivingThroughACheckpointChainRecordsAndShowsTheNext) {
    GameObject* first = Volume("checkPoint", {0, 1, 0}); // where the jeep stands: crossed by the physics
    // Far enough ahead that the jeep can't reach it in the 0.2 seconds below. If it stood beside
    // the first, it could be collected too and become the respawn point itself.
    GameObject* second = Volume("checkPoint", {0, 1, 40});
    second->SetActive(false);
    first->AddComponent<EnableCheckpoint>()->nextPoint = second;
    StepSeconds(0.2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(GameManager::instance->playerRespawnPoint.get(), first);
}

TEST_F(JeepTest, ResetPutsTheJeepOnTheSpawnPointThenAboveTheLastCheckpoint) {
    GameObject* spawn = Find("Spawns/S0");
    // Moves and turns the jeep away from its start, so that standing on the spawn point afterwards
    // can only come from the reset.
    Vehicle().Teleport({5, 0.3f, 12}, Quaternion::Euler(0, 40, 0));
    StepSeconds(0.1);
    GameManager::instance->ResetCar();
    // Interpolation is already off when ResetCar returns, before any step. The check further down
    // finds it on again 0.42 seconds later.
    EXPECT_EQ(Body().interpolation(), RigidbodyInterpolation::None);
    StepSeconds(0.12);
    EXPECT_NEAR(Vector3::Distance(jeep_->transform().position(), spawn->transform().position()), 0, 0.02)
        << "exactly on the spawn point before any checkpoint";

    // A second press within the 2 seconds moves nothing.
    StepSeconds(0.3);
    EXPECT_EQ(Body().interpolation(), RigidbodyInterpolation::Interpolate);
    // The jeep is put somewhere else before the second press, which comes 0.42 seconds after the
    // first. Keeping x at -6 shows that the press was ignored.
    Vehicle().Teleport({-6, 0.3f, 20}, Quaternion::identity());
    GameManager::instance->ResetCar();
    StepSeconds(0.5);
    EXPECT_NEAR(jeep_->transform().position().x, -6, 0.05);

    // After the countdown, a reset drops the jeep from 3 above the checkpoint, facing along it.
    StepSeconds(1.5);
    GameObject* checkpoint = MakeObject("Checkpoint");
    // Tilted on all three axes to show which angle is kept: the heading of 75 must survive, while
    // the pitch of 20 and the roll of 10 must be levelled out. The expected height is 2 + 3 = 5.
    checkpoint->transform().SetPositionAndRotation({30, 2, 50}, Quaternion::Euler(20, 75, 10));
    GameManager::instance->playerRespawnPoint = checkpoint;
    GameManager::instance->ResetCar();
    StepSeconds(0.12);
    const Vector3 p = jeep_->transform().position();
    EXPECT_NEAR(p.x, 30, 0.05);
    EXPECT_NEAR(p.z, 50, 0.05);
    // Wider than the tolerance on x and z, because the jeep may already have begun to fall.
    EXPECT_NEAR(p.y, 5, 0.1);
    const Vector3 e = jeep_->transform().eulerAngles();
    EXPECT_NEAR(e.y, 75, 0.5);
    // Euler angles may read just under 360 for a slight negative tilt, so the distance to the
    // nearer end is taken: 359.8 gives min(359.8, 0.2) = 0.2.
    EXPECT_NEAR(std::min(e.x, 360 - e.x), 0, 0.5);
    EXPECT_NEAR(std::min(e.z, 360 - e.z), 0, 0.5);
}

// Runs the same reset with the Help setting at 0 and at 1. Before each check the tow body is put
// in the state opposite to the one a towing reset would give it, so with Help at 0 both checks
// find it just as the test left it.
TEST_F(JeepTest, WhileTowingTheResetAlsoTogglesTheTowBody) {
    Rigidbody& tow = *jeep_->tochainObjectRigidbody;
    for (int help : {0, 1}) {
        SCOPED_TRACE(help);
        PlayerPrefs::SetInt("Help", help);
        tow.SetInterpolation(RigidbodyInterpolation::Interpolate);
        jeep_->ResetJeep();
        EXPECT_EQ(tow.interpolation(), help ? RigidbodyInterpolation::None : RigidbodyInterpolation::Interpolate);
        // Set by hand so that the check after 0.85 seconds shows whether the jeep itself turns
        // interpolation back on.
        tow.SetInterpolation(RigidbodyInterpolation::None);
        StepSeconds(0.85);
        EXPECT_EQ(tow.interpolation(), help ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None);
        // Leaves 2.85 seconds between the two resets, longer than the 2 seconds in which another
        // one is ignored.
        StepSeconds(2);
    }
}

TEST_F(JeepTest, AfterRunningOutOfFuelTheToggleRestoresTorqueButNotSpeed) {
    // The starting speed must be above 10, otherwise the later check for 10 couldn't show that
    // running out of fuel lowered it.
    const float speedBefore = Vehicle().maxSpeed;
    EXPECT_GT(speedBefore, 10);
    jeep_->OnTriggerEnter(*Volume("NoFuel")->GetComponent<BoxCollider>());
    // Switches to 4x through the manager, which raises the torque from 10 to 300 but leaves the
    // speed limit where NoFuel put it.
    GameManager::instance->UpgradeJeepEngine();
    EXPECT_EQ(Vehicle().maxEngineTorque, 300);
    EXPECT_EQ(Vehicle().maxSpeed, 10);
    jeep_->UpgradeEngine(false); // the direct setting leaves the HUD and the mode flag alone
    EXPECT_EQ(Vehicle().maxEngineTorque, 150);
    EXPECT_TRUE(GameManager::instance->isEngineUpgrade);
    EXPECT_TRUE(UIManager::instance->_4xUpgrade->activeSelf());
}

TEST_F(JeepTest, RidersShowAndHideTogether) {
    // Hiding comes first, so the second loop looks at riders that really had to be switched on
    // again.
    jeep_->HideJeepCharacters();
    for (const auto& rider : jeep_->jeepCharacters) EXPECT_FALSE(rider->activeSelf());
    jeep_->ShowJeepCharacters();
    for (const auto& rider : jeep_->jeepCharacters) EXPECT_TRUE(rider->activeSelf());
}

} // namespace
} // namespace wt
