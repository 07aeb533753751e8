/*
 * Tests how animation clips turn time into poses and calls: first on bare clips and tracks, then
 * through Animation and Animator in a stepped test world, and last through ContentLoader's checks
 * of authored clips. MakeAnimated puts a clip on a Rig with an Arm child and a CallRecorder, which
 * tests read through marks. The wrap mode turns a clip's clock into a local time, tracks are
 * sampled there onto objects found by path, and calls passed on the way run by name. A frame is a
 * sixtieth of a second.
 */
#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace wt {
namespace {

// What a clip calls: each call is noted by name.
class CallRecorder : public Component {
public:
    std::vector<std::string> calls;
    std::function<void()> onCall;
    // The name is stored before onCall runs, so a callback can tell from calls.back() which call
    // it is in.
    void Mark(const std::string& name) {
        calls.push_back(name);
        if (onCall) onCall();
    }
    static void Describe(TypeBuilder<CallRecorder>& t) { t.Method("Mark", &CallRecorder::Mark); }
};

using Names = std::vector<std::string>;

AnimationTrack Track(std::string path, std::string property, std::vector<Keyframe> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = std::move(property);
    t.keys = std::move(keys);
    // Prepare follows once path, property and keys are filled in, so tests can sample the returned
    // track directly.
    t.Prepare();
    return t;
}

// The interpolation given to a key governs the stretch from it to the next key, as the step and
// smooth cases below show.
Keyframe Key(float time, std::vector<float> value, KeyInterpolation how = KeyInterpolation::Linear) {
    return {time, std::move(value), "", how};
}

AnimationClip Clip(std::string name, float length, WrapMode wrap, std::vector<AnimationTrack> tracks = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.wrap = wrap;
    c.tracks = std::move(tracks);
    return c;
}

class ClipTest : public TestWorld {
protected:
    ClipTest() {
        Registry::Register<CallRecorder>("CallRecorder");
        recorder = MakeObjectWith<CallRecorder>("Marks");
    }

    ClipCall Call(float time, std::string mark) {
        ClipCall c;
        c.time = time;
        // An empty path means the object that carries the animation, so the call reaches the
        // CallRecorder beside it.
        c.path = "";
        c.component = "CallRecorder";
        c.method = "Mark";
        c.arg = std::move(mark);
        return c;
    }

    // An animated object that also records its clip's calls.
    Animation* MakeAnimated(AnimationClip clip) {
        // The object is already live when the clips are assigned and no default clip is named, so
        // nothing plays until a test calls Play.
        GameObject* o = MakeObject("Rig");
        marks = o->AddComponent<CallRecorder>();
        MakeObject("Arm", o);
        auto* a = o->AddComponent<Animation>();
        a->clips = {std::move(clip)};
        return a;
    }

    // Sits on an object of its own, so it can still be read after a rig is destroyed.
    CallRecorder* recorder = nullptr;
    // The recorder on the animated object, null until MakeAnimated or the test sets it.
    CallRecorder* marks = nullptr;
};

TEST_F(ClipTest, WrapModesPlaceTheHeadBeforeInsideOnAndPastTheEnd) {
    struct Case {
        WrapMode wrap;
        double at;
        double local;
    };
    // The clip is 2 long. Loop takes 4.25 to 4.25 - 4 = 0.25. PingPong repeats after 4: 2.5 is on
    // the way back at 4 - 2.5 = 1.5, and 4.5 is 0.5 into the second trip. Negative times give 0 in
    // the three modes tried.
    const Case cases[] = {
        {WrapMode::Once, -0.5, 0},      {WrapMode::Once, 0.5, 0.5},  {WrapMode::Once, 2, 2},
        {WrapMode::Once, 3.5, 2},       {WrapMode::Clamp, 3.5, 2},   {WrapMode::Clamp, -1, 0},
        {WrapMode::Loop, 0.5, 0.5},     {WrapMode::Loop, 2.5, 0.5},  {WrapMode::Loop, 4.25, 0.25},
        {WrapMode::PingPong, 0.5, 0.5}, {WrapMode::PingPong, 2, 2},  {WrapMode::PingPong, 2.5, 1.5},
        {WrapMode::PingPong, 4.5, 0.5}, {WrapMode::PingPong, -1, 0},
    };
    for (const Case& c : cases) {
        AnimationClip clip = Clip("c", 2, c.wrap);
        EXPECT_NEAR(clip.LocalTime(c.at), c.local, 1e-9) << "wrap " << int(c.wrap) << " at " << c.at;
    }
}

TEST_F(ClipTest, KeysInterpolateLinearHeldOrEasedAndHoldOutsideTheirRange) {
    // Keys from 1 s to 3 s: before the first and after the last the end keys hold.
    AnimationTrack linear = Track("", "position", {Key(1, {0, 0, 0}), Key(3, {4, 2, 0})});
    AnimationTrack step = Track("", "position", {Key(1, {0, 0, 0}, KeyInterpolation::Step), Key(3, {4, 2, 0})});
    AnimationTrack smooth = Track("", "position", {Key(1, {0, 0, 0}, KeyInterpolation::Smooth), Key(3, {4, 2, 0})});
    struct Case {
        const AnimationTrack* track;
        float at;
        float x;
    };
    // Time 1.5 is a quarter of the way from key 1 to key 3, so linear gives 4 * 0.25 = 1. Smooth
    // eases the fraction s by 3s^2 - 2s^3: 0.1875 - 0.03125 = 0.15625 at a quarter, 0.84375 at
    // three quarters. Step holds 0 until the next key is reached.
    const Case cases[] = {
        {&linear, 0, 0},
        {&linear, 1, 0},
        {&linear, 1.5f, 1},
        {&linear, 2, 2},
        {&linear, 3, 4},
        {&linear, 9, 4},
        {&step, 2.9f, 0},
        {&step, 3, 4},
        {&smooth, 1.5f, 4 * 0.15625f},
        {&smooth, 2, 2},
        {&smooth, 2.5f, 4 * 0.84375f},
    };
    for (const Case& c : cases) {
        std::size_t hint = 0;
        EXPECT_NEAR(c.track->Sample(c.at, hint)[0], c.x, 1e-5) << "at " << c.at;
    }
    // Searching from a later key's hint finds the same value.
    AnimationTrack many = Track("", "alpha", {Key(0, {0}), Key(1, {1}), Key(2, {0}), Key(3, {1})});
    // The hint points past the pair of keys around 0.5, so the search has to go back instead of
    // just forward.
    std::size_t hint = 2;
    EXPECT_NEAR(many.Sample(0.5f, hint)[0], 0.5f, 1e-6);
}

TEST_F(ClipTest, RotationTakesTheShortWayAcrossOneHundredEighty) {
    // 170 to 190 degrees about y: the short way passes 180, the long way 0.
    for (auto values : {std::vector<float>{0, 190, 0}, std::vector<float>{0, -170, 0}}) {
        AnimationTrack yaw = Track("", "rotation", {Key(0, {0, 170, 0}), Key(1, values)});
        std::size_t hint = 0;
        // Keys are Euler degrees but the sample is a quaternion of four numbers, checked by its
        // angle to the expected rotation. The short turn of 20 degrees passes 180 halfway and 175
        // after a quarter.
        auto q = yaw.Sample(0.5f, hint);
        EXPECT_LT(Quaternion::Angle({q[0], q[1], q[2], q[3]}, Quaternion::Euler(0, 180, 0)), 0.1f);
        auto quarter = yaw.Sample(0.25f, hint);
        EXPECT_LT(Quaternion::Angle({quarter[0], quarter[1], quarter[2], quarter[3]}, Quaternion::Euler(0, 175, 0)),
                  0.1f);
    }
}

TEST_F(ClipTest, ClipPosesItsChildrenAndCrossFadeBlendsFromThePose) {
    Animation* a = MakeAnimated(
        Clip("Raise", 1, WrapMode::Once, {Track("Arm", "position", {Key(0, {0, 0, 0}), Key(1, {0, 2, 0})})}));
    a->clips.push_back(Clip("Drop", 1, WrapMode::Clamp, {Track("Arm", "position", {Key(0, {0, -1, 0})})}));
    Transform& arm = *a->transform().Find("Arm");
    a->Play("Raise");
    StepSeconds(0.5);
    EXPECT_NEAR(arm.localPosition().y, 1.0f, 1e-4);
    StepSeconds(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_NEAR(arm.localPosition().y, 2.0f, 1e-4); // a finished clip leaves its last pose

    a->Play("Raise");
    StepSeconds(0.5);
    // The blend starts from the pose as it stands and does not let Raise run on: halfway through,
    // 0.5 * 1 + 0.5 * -1 = 0. A Raise still moving would be at 2 by then and give 0.5.
    a->CrossFade("Drop", 1);
    EXPECT_NEAR(arm.localPosition().y, 1.0f, 1e-4); // blends from where the arm stands
    StepSeconds(0.5);
    EXPECT_NEAR(arm.localPosition().y, 0.0f, 0.05f); // halfway between 1 and -1
    StepSeconds(1);
    EXPECT_NEAR(arm.localPosition().y, -1.0f, 1e-4);
    EXPECT_TRUE(a->isPlaying()); // clamp holds and plays on
}

TEST_F(ClipTest, CallsRunOncePerPassWhenAFrameSpansSeveralKeysOrWholeLoops) {
    AnimationClip clip = Clip("Beat", 1, WrapMode::Loop);
    clip.calls = {Call(0.3f, "b"), Call(0.1f, "a"), Call(0.6f, "c")};
    Animation* a = MakeAnimated(clip);
    a->speed = 60; // one frame is one whole pass
    a->Play("Beat");
    Step();
    EXPECT_EQ(marks->calls, (Names{"a", "b", "c"}));
    a->speed = 150; // two and a half passes a frame: 5 passes in two frames
    Step(2);
    EXPECT_EQ(marks->calls.size(), 3u + 15u);
    a->Stop();
    Step(10);
    EXPECT_EQ(marks->calls.size(), 18u); // never after Stop

    // Once: a frame past the end runs every call once and then no more.
    AnimationClip once = Clip("Once", 0.05f, WrapMode::Once);
    // The clip lasts three frames. Calls exactly at 0 and at its length count as passed, once
    // each, and the seven frames after the end add none.
    once.calls = {Call(0, "start"), Call(0.02f, "mid"), Call(0.05f, "end")};
    a->clips = {once};
    marks->calls.clear();
    a->speed = 1;
    a->Play("Once");
    Step(10);
    EXPECT_EQ(marks->calls, (Names{"start", "mid", "end"}));
}

TEST_F(ClipTest, PingPongRunsItsCallsBackwardsOnTheWayBack) {
    AnimationClip clip = Clip("Sway", 1, WrapMode::PingPong);
    clip.calls = {Call(0.25f, "a"), Call(0.75f, "b")};
    Animation* a = MakeAnimated(clip);
    a->Play("Sway");
    StepSeconds(2);
    // The way back passes 0.75 at 1.25 s and 0.25 at 1.75 s, hence b before a.
    EXPECT_EQ(marks->calls, (Names{"a", "b", "b", "a"}));
}

TEST_F(ClipTest, ACallThatStopsOrSwitchesOffItsAnimationEndsTheFramesCalls) {
    AnimationClip clip = Clip("Fade", 1, WrapMode::Once);
    clip.calls = {Call(0.5f, "darkest"), Call(0.5f, "same-frame"), Call(1, "end")};
    Animation* a = MakeAnimated(clip);
    // Switches the object off from inside the call, while same-frame, due at the same 0.5, is
    // still waiting; that one must not run in this frame or while the object is off.
    marks->onCall = [&] {
        if (marks->calls.back() == "darkest") a->gameObject().SetActive(false);
    };
    a->Play("Fade");
    StepSeconds(2);
    EXPECT_EQ(marks->calls, (Names{"darkest"}));
    marks->onCall = [&] {
        if (marks->calls.back() == "same-frame") a->Stop();
    };
    a->gameObject().SetActive(true); // resumes after the call that switched it off
    // The head kept its place between the two calls at 0.5: darkest does not repeat, same-frame
    // runs, and its Stop keeps end from being reached.
    StepSeconds(2);
    EXPECT_EQ(marks->calls, (Names{"darkest", "same-frame"}));
}

TEST_F(ClipTest, AClipThatSwitchesItsObjectOffAtItsEndPlaysAfreshOnTheNextSwitchOn) {
    // The fade overlay: darkest point halfway, and at the end it switches itself off.
    AnimationClip fade =
        Clip("Fade", 1, WrapMode::Once, {Track("", "alpha", {Key(0, {0}), Key(0.5f, {1}), Key(1, {0})})});
    fade.calls = {Call(0.5f, "darkest"), Call(1, "end")};
    GameObject* o = MakeObject("Fade");
    o->AddComponent<Text>();
    marks = o->AddComponent<CallRecorder>();
    marks->onCall = [&] {
        if (marks->calls.back() == "end") o->SetActive(false);
    };
    auto* a = o->AddComponent<Animation>();
    a->clips = {fade};
    a->clip = "Fade";
    // Off before the first run, so that both runs begin with a switch-on, which starts the default
    // clip.
    o->SetActive(false);
    for (int run = 0; run < 2; ++run) {
        o->SetActive(true);
        StepSeconds(0.5);
        EXPECT_NEAR(o->GetComponent<Text>()->color.a, 1.0f, 1e-4) << "run " << run;
        // The end at 1 s switches the object off from within the clip's own call. As the clip was
        // through, the next switch-on starts it from 0 rather than resuming.
        StepSeconds(1);
        EXPECT_FALSE(o->activeSelf());
    }
    EXPECT_EQ(marks->calls, (Names{"darkest", "end", "darkest", "end"}));
}

TEST_F(ClipTest, SwitchedOffClipResumesWhereItWasAndUnscaledClipsIgnoreTheTimeScale) {
    Animation* a = MakeAnimated(
        Clip("Slide", 1, WrapMode::Once, {Track("Arm", "position", {Key(0, {0, 0, 0}), Key(1, {1, 0, 0})})}));
    Transform& arm = *a->transform().Find("Arm");
    a->Play("Slide");
    StepSeconds(0.5);
    a->gameObject().SetActive(false);
    StepSeconds(3);
    a->gameObject().SetActive(true);
    EXPECT_NEAR(arm.localPosition().x, 0.5f, 1e-4);
    StepSeconds(0.25);
    EXPECT_NEAR(arm.localPosition().x, 0.75f, 1e-4);

    Time::SetTimeScale(0);
    // Play puts the arm at the clip's start even while the time scale is 0; it just does not move
    // on from there.
    a->Play("Slide");
    StepSeconds(0.5);
    EXPECT_NEAR(arm.localPosition().x, 0.0f, 1e-6); // paused game: game-time clips hold
    AnimationClip ui = a->clips[0];
    ui.name = "Menu";
    ui.unscaled = true;
    a->clips.push_back(ui);
    a->Play("Menu");
    StepSeconds(0.5);
    EXPECT_NEAR(arm.localPosition().x, 0.5f, 0.02f);
}

TEST_F(ClipTest, DestroyingTheObjectOrATargetMidClipIsSafe) {
    AnimationClip clip =
        Clip("Fall", 1, WrapMode::Once, {Track("Arm", "scale", {Key(0, {1, 1, 1}), Key(1, {2, 2, 2})})});
    clip.calls = {Call(0.8f, "late")};
    Animation* a = MakeAnimated(clip);
    a->Play("Fall");
    StepSeconds(0.2);
    engine().Destroy(a->transform().Find("Arm")->gameObject());
    StepSeconds(0.2);
    EXPECT_TRUE(a->isPlaying()); // the clip plays on without its target

    GameObject* rig = &a->gameObject();
    // The animation and marks belong to the rig and must not be used from here on; the checks read
    // the separate recorder and the log instead.
    engine().Destroy(*rig);
    Step();
    StepSeconds(2);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_FALSE(LogContains("late"));
}

TEST_F(ClipTest, AnimatorMovesBetweenStatesOnItsParametersWithABlend) {
    GameObject* o = MakeObject("Girl");
    MakeObject("Legs", o);
    auto* animator = o->AddComponent<Animator>();
    // One key per clip gives each state a fixed height of the legs, 0, 1 or 5, so the height tells
    // which pose or blend is in effect.
    auto pose = [](std::string name, float y) {
        return Clip(std::move(name), 1, WrapMode::Loop, {Track("Legs", "position", {Key(0, {0, y, 0})})});
    };
    animator->clips = {pose("Idle", 0), pose("Walk", 1), pose("Wave", 5)};
    animator->states = {{"Idle", "Idle"}, {"Walk", "Walk"}, {"Wave", "Wave"}};
    // The last value is the blend time in seconds; the other transitions use 0 and switch at once.
    AnimatorTransition toWalk{"Idle", "Walk", {{"walk", ConditionMode::If, 0}}, 0.5f};
    AnimatorTransition toIdle{"Walk", "Idle", {{"walk", ConditionMode::IfNot, 0}}, 0};
    // An empty source state lets the transition start from whichever state is current.
    AnimatorTransition toWave{"", "Wave", {{"Wave", ConditionMode::If, 0}}, 0};
    AnimatorTransition fast{"Wave", "Idle", {{"speed", ConditionMode::Greater, 2}}, 0};
    animator->transitions = {toWalk, toIdle, toWave, fast};
    Transform& legs = *o->transform().Find("Legs");

    Step();
    EXPECT_EQ(animator->state(), "Idle");
    animator->SetBool("walk", true);
    // Half of the 0.5 s blend has passed, so the legs are near 0.5, between the two poses; the
    // state name is already the target's.
    StepSeconds(0.25);
    EXPECT_EQ(animator->state(), "Walk");
    EXPECT_GT(legs.localPosition().y, 0.3f); // blending from idle (0) to walk (1)
    EXPECT_LT(legs.localPosition().y, 0.7f);
    StepSeconds(0.5);
    EXPECT_NEAR(legs.localPosition().y, 1.0f, 1e-5);
    animator->SetBool("walk", false);
    Step();
    EXPECT_EQ(animator->state(), "Idle");

    animator->SetTrigger("Wave");
    Step();
    EXPECT_EQ(animator->state(), "Wave");
    EXPECT_FALSE(animator->GetBool("Wave")); // the trigger is used up by the move
    animator->SetFloat("speed", 1);
    Step();
    EXPECT_EQ(animator->state(), "Wave");
    // The condition compares with 2: a speed of 1 left the state alone, 3 moves it.
    animator->SetFloat("speed", 3);
    Step();
    EXPECT_EQ(animator->state(), "Idle");
}

TEST_F(ClipTest, WalkClipStridesWithTheGroundSpeed) {
    AnimationClip walk =
        Clip("Walk", 1, WrapMode::Loop, {Track("Arm", "position", {Key(0, {0, 0, 0}), Key(1, {1, 0, 0})})});
    walk.stride = 2; // metres per cycle
    Animation* a = MakeAnimated(walk);
    a->Play("Walk");
    StepSeconds(0.5);
    EXPECT_EQ(a->time(), 0); // standing: no stride
    a->groundSpeed = 1;      // a cycle every two seconds
    StepSeconds(0.5);
    // 1 m/s over a stride of 2 m is half a cycle a second, so half a second gives 0.25.
    EXPECT_NEAR(a->time(), 0.25, 1e-3);
}

TEST_F(ClipTest, BadClipsAreContentErrorsNamingFileClipAndTrack) {
    struct Case {
        const char* what;
        const char* tracks;
        // Fragments that the error text must contain; each is looked for on its own, so the
        // wording between them is free.
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {"missing path",
         R"([{"path": "Arm/Hand", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}]}])",
         {"Levels/Rig", "object 'Rig'", "clip 'Wave'", "track 0 ('Arm/Hand' position)", "no object 'Arm/Hand'"}},
        {"unknown property",
         R"([{"path": "Arm", "property": "wobble", "keys": [{"t": 0, "v": [0]}]}])",
         {"Levels/Rig", "clip 'Wave'", "track 0 ('Arm' wobble)", "unknown property 'wobble'"}},
        {"unordered keys",
         R"([{"path": "Arm", "property": "scale", "keys": [{"t": 0, "v": [1, 1, 1]}]},
             {"path": "Arm", "property": "alpha", "keys": [{"t": 0.5, "v": [1]}, {"t": 0.2, "v": [0]}]}])",
         {"Levels/Rig", "clip 'Wave'", "track 1 ('Arm' alpha)", "keys out of order"}},
        {"UI property without its part",
         R"([{"path": "Arm", "property": "sizeDelta", "keys": [{"t": 0, "v": [1, 1]}]}])",
         {"clip 'Wave'", "track 0 ('Arm' sizeDelta)", "has no a RectTransform"}},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"name": "Rig", "children": [{"name": "Arm"}], "components": [
            {"type": "Animation", "clips": [{"name": "Wave", "length": 1, "tracks": )") +
                                 c.tracks + "}]}]}";
        try {
            ContentLoader(assetsDir()).BuildObject(nlohmann::json::parse(json), "Levels/Rig");
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const ContentError& e) {
            for (const std::string& part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                    << c.what << ": " << e.what() << " lacks " << part;
        }
    }

    // An animator's table must name its own clips and states.
    const std::pair<const char*, const char*> tables[] = {
        {R"("states": [{"name": "Idle", "clip": "Dance"}])",
         "state 'Idle' plays clip 'Dance', which the animator lacks"},
        {R"("states": [{"name": "Idle", "clip": "Wave"}], "transitions": [{"from": "Idle", "to": "Run"}])",
         "a transition enters state 'Run', which the animator lacks"},
        {R"("states": [{"name": "Idle", "clip": "Wave"}], "defaultState": "Sleep")", "default state 'Sleep'"},
    };
    for (const auto& [table, message] : tables) {
        // The animator's one clip is Wave, which makes Dance, Run and Sleep names it does not
        // know.
        const std::string json = std::string(R"({"name": "Rig", "children": [{"name": "Arm"}], "components": [
            {"type": "Animator", "clips": [{"name": "Wave", "length": 1}], )") +
                                 table + "}]}";
        try {
            ContentLoader(assetsDir()).BuildObject(nlohmann::json::parse(json), "Levels/Rig");
            ADD_FAILURE() << message << ": loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Levels/Rig: object 'Rig'"), std::string::npos) << e.what();
        }
    }

    // A clip file's clips are checked against each object that names the file.
    WriteAsset("Clips/Rig", R"({"clips": [{"name": "Nod", "length": 1,
        "tracks": [{"path": "Head", "property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}]}]}]})");
    try {
        ContentLoader(assetsDir())
            .BuildObject(nlohmann::json::parse(R"({"name": "Rig", "children": [{"name": "Arm"}],
            "components": [{"type": "Animator", "library": "Clips/Rig"}]})"),
                         "Levels/Rig");
        ADD_FAILURE() << "a library clip with a missing path loaded";
    } catch (const ContentError& e) {
        // Besides the track, the message names the clip file, because the missing Head depends on
        // the object that uses the library, here a Rig with just an Arm.
        EXPECT_NE(std::string(e.what()).find("clip 'Nod' of Clips/Rig: track 0 ('Head' rotation): no object 'Head'"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace wt
