/*
 * Runs the in-level billboards from trigger volume to analytics event against a sandbox native ad
 * service. A body moved into a billboard's volume makes its holder fetch an advert, the impression
 * is sent as an event named by the holder's tag, and leaving the volume starts the wait that arms
 * the holder again. CheckLogo then decides whether the large picture replaces a missing icon.
 * Separate tests cover the level components that switch billboards on and off from the remote
 * configuration when a level first updates.
 */
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "../services/RecordedAnalytics.h"
#include "../services/ServicesFixture.h"
#include "ads/AdsManager.h"
#include "ads/BillboardTypes.h"
#include "ads/CheckLogo.h"
#include "ads/ImmersiveLevel.h"
#include "ads/NativeAdExitHandler.h"
#include "config/RemoteConfig.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "services/NativeAdHolder.h"
#include "services/NativeAdView.h"
#include "services/SandboxNativeAds.h"

namespace wt {
namespace {

// Seconds the sandbox takes to deliver an advert. The waits in the tests are built on this value.
constexpr double kLatency = 0.1;

// A billboard as the levels build it: holder, trigger volume and exit handler
// on the object, the display part with its icon and title, and the picture part
// whose CheckLogo switches the large picture below it.
struct Billboard {
    GameObject* object = nullptr;
    // Child that carries the advert view, with the icon, the title and the large picture below it.
    GameObject* face = nullptr;
    NativeAdHolder* holder = nullptr;
    Image* icon = nullptr;
    // Controls the large picture's opacity: alpha 0 means hidden, 1 means shown.
    CanvasGroup* picture = nullptr;
};

class BillboardTest : public ServicesWorld, protected RecordedAnalytics {
protected:
    // The sandbox is installed before a billboard exists, so holders find it as the native ad
    // service. The AdsManager is set to Enable because its debug mode switches the whole log,
    // which several tests read.
    BillboardTest() {
        SandboxNativeAds::Options o;
        o.latencySeconds = kLatency;
        nativeAds = std::make_shared<SandboxNativeAds>(o);
        Services::Install<NativeAdService>(nativeAds);
        ads = MakeObjectWith<AdsManager>("AdsManager");
        ads->debugMode = AdsManager::DebugMode::Enable;
    }

    // The root is built detached so that its tag, position and trigger volume are set before it
    // enters the scene. The face and its view are added afterwards and then given to the holder.
    Billboard MakeBillboard(const std::string& tag, Vector3 at, bool withLogo = true) {
        Billboard b;
        auto root = MakeDetached("Billboard_" + tag);
        root->transform().SetLocalPosition(at);
        b.holder = root->AddComponent<NativeAdHolder>();
        b.holder->adTag = tag;
        auto* volume = root->AddComponent<BoxCollider>();
        volume->size = {4, 4, 4};
        // As a trigger the volume reports bodies that enter and leave without blocking them.
        volume->isTrigger = true;
        root->AddComponent<NativeAdExitHandler>();
        b.object = Attach(std::move(root));
        GameObject* face = MakeObject("Face", b.object);
        auto* view = face->AddComponent<NativeAdView>();
        b.icon = MakeObjectWith<Image>("Icon", face);
        view->iconImage = b.icon;
        view->titleText = MakeObjectWith<Text>("Title", face);
        b.holder->adView = view;
        b.face = face;
        GameObject* big = MakeObject("Big", face);
        view->mainImage = big->AddComponent<Image>();
        b.picture = big->AddComponent<CanvasGroup>();
        // Added last, because CheckLogo acts as soon as it is attached: it looks for the holder
        // above it and clears the icon and picture, which must exist by then.
        if (withLogo) AddLogo(b);
        return b;
    }

    // The picture group is assigned while the part is detached. Attaching under the face places
    // the holder among the part's ancestors, where CheckLogo searches for it.
    CheckLogo* AddLogo(const Billboard& b) {
        auto part = MakeDetached("Picture");
        auto* logo = part->AddComponent<CheckLogo>();
        logo->bigImgCanvasGrp = b.picture;
        Attach(std::move(part), b.face);
        return logo;
    }

    // The tag decides whether a billboard reacts to the body. It is kinematic because the tests
    // move it by its transform, and it starts outside all the volumes.
    GameObject* MakeBody(const std::string& tag) {
        auto body = MakeDetached("Body_" + tag);
        body->SetTag(tag);
        body->transform().SetLocalPosition(kAway);
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>()->SetKinematic(true);
        return Attach(std::move(body));
    }

    // Into the billboard's volume and out again, with the advert's fetch in
    // between.
    void Pass(GameObject* body, const Billboard& b) {
        // The stay of 0.3 seconds is longer than the 0.1 second latency, so the advert arrives
        // while the body is inside. The steps after leaving give the exit time to be reported.
        body->transform().SetPosition(b.object->transform().position());
        StepSeconds(kLatency + 0.2);
        body->transform().SetPosition(kAway);
        Step(3);
    }

    std::vector<AnalyticsRecord::Entry> Events() const { return record->Since(0, nullptr); }

    // The billboards stand at z = 0 and their volumes reach 2 units from the centre, so a body 100
    // units back touches none of them.
    static constexpr Vector3 kAway{0, 0, -100};
    std::shared_ptr<SandboxNativeAds> nativeAds;
    AdsManager* ads = nullptr;
};

// The remote switches are read once, at the level's first update, and override how the billboards
// were authored. Later changes to them do not reach a level that is already loaded.
TEST_F(BillboardTest, TheSwitchesShowTheLevelsBillboardsOnceWhenTheLevelFirstUpdates) {
    auto* remote = MakeObjectWith<RemoteConfig>("RemoteConfig");
    remote->level_3_1 = remote->level_3_3 = true;
    auto level = MakeDetached("Level_2");
    auto* switches = level->AddComponent<Immersive_Level3>();
    GameObject* root = Attach(std::move(level));
    std::vector<GameObject*> boards;
    // Billboard<N>() returns a reference to the field, so the loop can fill the three fields
    // through their addresses. The boards start inactive, so one that is active later was switched
    // on.
    for (Ref<GameObject>* field : {&switches->Billboard<1>(), &switches->Billboard<2>(), &switches->Billboard<3>()}) {
        boards.push_back(MakeObject("Billboard", root));
        boards.back()->SetActive(false);
        *field = boards.back();
    }
    boards[1]->SetActive(true); // authored on, switched off
    Step();
    EXPECT_TRUE(boards[0]->activeSelf());
    EXPECT_FALSE(boards[1]->activeSelf());
    EXPECT_TRUE(boards[2]->activeSelf());

    // Both changes oppose the state already applied, so a level that read the switches again would
    // fail one of the two checks below.
    remote->level_3_2 = true;
    remote->level_3_3 = false;
    Step(5);
    EXPECT_FALSE(boards[1]->activeSelf()) << "a loaded level keeps the switches it read";
    EXPECT_TRUE(boards[2]->activeSelf());
}

// Each level template names its billboards as the shipped levels do, and every billboard has
// the remote switch of its name.
TEST_F(BillboardTest, EveryLevelsBillboardFieldsFollowTheirRemoteSwitch) {
    // The level is loaded from JSON, which names its component by type, so the types must be
    // registered first.
    RegisterBillboardTypes();
    auto* remote = MakeObjectWith<RemoteConfig>("RemoteConfig");
    // The switch table holds member pointers of several types in a variant. get_if picks out the
    // bool ones and skips the rest, so new switches are covered without a change here.
    for (const RemoteConfig::Switch& sw : RemoteConfig::switches())
        if (auto* flag = std::get_if<bool RemoteConfig::*>(&sw.field)) remote->** flag = true;
    // Level number and how many billboards it has. A level that gains a billboard needs its count
    // raised here, or the new one goes unchecked.
    const std::pair<int, int> levels[] = {{1, 5}, {2, 4}, {3, 3}, {4, 4}, {5, 3}};
    for (auto [level, count] : levels) {
        SCOPED_TRACE(level);
        const std::string root = "Level" + std::to_string(level);
        nlohmann::json component = {{"type", "Immersive_Level" + std::to_string(level)}};
        nlohmann::json boards = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) {
            // One name serves as component field, child object and remote switch. For level 3,
            // billboard 2 it is level_3_2, and the field refers to the path Level3/level_3_2.
            const std::string field = "level_" + std::to_string(level) + "_" + std::to_string(i);
            component[field] = root + "/" + field;
            // Authored inactive, so finding the board active proves that its own switch was found
            // and applied.
            boards.push_back({{"name", field}, {"active", false}});
        }
        Load(nlohmann::json::array({{{"name", root}, {"components", {component}}, {"children", boards}}}).dump());
        Step();
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(Find(root + "/level_" + std::to_string(level) + "_" + std::to_string(i))->activeSelf()) << i;
    }
    // A field without an object and a field without a switch each log an error, so a misspelled
    // name shows up here.
    EXPECT_FALSE(LogContains("not assigned", LogType::Error));
    EXPECT_FALSE(LogContains("has no remote switch", LogType::Error));
}

// With no RemoteConfig in the scene the component warns and leaves the board alone; it does not
// treat the missing switches as off.
TEST_F(BillboardTest, WithoutRemoteSwitchesTheBillboardsStayAsAuthored) {
    auto* switches = MakeObjectWith<Immersive_Level3>("Level_2");
    GameObject* board = MakeObject("Billboard");
    switches->Billboard<1>() = board;
    Step();
    EXPECT_TRUE(board->activeSelf());
    EXPECT_TRUE(LogContains("no remote switches", LogType::Warning));
}

TEST_F(BillboardTest, EachImpressionSendsOneParameterlessEventNamedByTheHoldersTag) {
    const Billboard a = MakeBillboard("level_1_1", {0, 0, 0});
    // Shares its tag with the first billboard. Events are not merged by tag, so the two still send
    // one each.
    const Billboard twin = MakeBillboard("level_1_1", {20, 0, 0});
    const Billboard other = MakeBillboard("level_1_2", {40, 0, 0});
    GameObject* jeep = MakeBody("Player");
    Step();
    // The passes are made one after another, which fixes the order of the events and impressions
    // compared below.
    for (const Billboard* b : {&a, &twin, &other}) Pass(jeep, *b);

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Imersive_ad_level_1_1_billBoard");
    EXPECT_EQ(events[1].name, events[0].name);
    EXPECT_EQ(events[2].name, "Imersive_ad_level_1_2_billBoard");
    for (const auto& e : events) EXPECT_TRUE(e.parameters.empty()) << e.name;
    EXPECT_TRUE(LogContains("Ad impression event received!"));
    EXPECT_EQ(nativeAds->impressions(), (std::vector<std::string>{"level_1_1", "level_1_1", "level_1_2"}));
}

TEST_F(BillboardTest, TheHolderFetchesOncePerArmingAndTheJeepsPassesReArmItAfterFifteenSeconds) {
    const Billboard b = MakeBillboard("level_2_1", {0, 0, 0});
    GameObject* jeep = MakeBody("Player");
    GameObject* giraffe = MakeBody("Giraffe");
    Step();
    Pass(giraffe, b);
    EXPECT_EQ(nativeAds->fetches(), 0) << "only the trigger tag fetches";
    // The first pass of the jeep uses up the holder's arming, so the second one enters a disarmed
    // holder and fetches nothing.
    Pass(jeep, b);
    Pass(jeep, b);
    EXPECT_EQ(nativeAds->fetches(), 1) << "disarmed until re-armed";
    EXPECT_FALSE(b.holder->armed());

    // One second short of the delay after the last exit, the holder must still be disarmed. The
    // 1.5 seconds that follow carry it past the delay.
    StepSeconds(NativeAdExitHandler::kRearmDelaySeconds - 1);
    EXPECT_FALSE(b.holder->armed()) << "the wait runs in game time from each exit";
    StepSeconds(1.5);
    EXPECT_TRUE(b.holder->armed());
    EXPECT_TRUE(LogContains("RearmFetchByTrigger"));
    Pass(jeep, b);
    EXPECT_EQ(nativeAds->fetches(), 2);
    // Three passes by the jeep gave two adverts, and the events follow the adverts, not the
    // passes.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(BillboardTest, EveryPlayerExitStartsItsOwnReArmAndOtherBodiesStartNone) {
    const Billboard b = MakeBillboard("level_2_2", {0, 0, 0});
    GameObject* jeep = MakeBody("Player");
    GameObject* giraffe = MakeBody("Giraffe");
    Step();
    Pass(giraffe, b);
    Pass(jeep, b);
    // The second exit falls within the wait begun by the first. It must neither cancel nor replace
    // that wait.
    StepSeconds(5);
    Pass(jeep, b);
    // Counted from the second exit, so both waits have run out by the end.
    StepSeconds(NativeAdExitHandler::kRearmDelaySeconds + 1);
    int rearms = 0;
    // Counts the log line of each re-arm, since the holder's armed state alone would look the same
    // after one or two.
    for (const auto& line : logLines()) rearms += line.text.find("RearmFetchByTrigger") != std::string::npos;
    EXPECT_EQ(rearms, 2) << "two passes, two re-arms, none for the giraffe";
}

// An advert with an icon keeps the large picture hidden, and one without an icon brings it up, but
// not until the logo check has run.
TEST_F(BillboardTest, TheLargePictureShowsHalfASecondAfterAnAdvertWithoutAnIcon) {
    struct Case {
        SandboxNativeAds::Fill fill;
        float pictureAlpha;
        const char* icon;
    };
    const Case cases[] = {
        {SandboxNativeAds::Fill::Icon, 0, SandboxNativeAds::kIconSprite},
        {SandboxNativeAds::Fill::NoIcon, 1, ""},
    };
    GameObject* jeep = MakeBody("Player");
    float x = 0;
    for (const Case& c : cases) {
        nativeAds->options().fill = c.fill;
        // The billboards of earlier cases stay in the scene, so each new one is placed 20 units
        // further on, where the volumes do not overlap.
        const Billboard b = MakeBillboard("level_4_1", {x += 20, 0, 0});
        // Starts inactive so that the test also sees CheckLogo activate the object, not just raise
        // its alpha.
        b.picture->gameObject().SetActive(false);
        Step();
        jeep->transform().SetPosition(b.object->transform().position());
        // At 0.15 seconds the advert, due after 0.1, has arrived but the logo check has not run
        // yet, so the picture must still be hidden in both cases.
        StepSeconds(kLatency + 0.05);
        ASSERT_TRUE(b.holder->advert());
        EXPECT_EQ(b.icon->sprite, c.icon);
        EXPECT_FLOAT_EQ(b.picture->alpha, 0) << "not before the logo check";
        StepSeconds(CheckLogo::kLogoCheckSeconds);
        EXPECT_FLOAT_EQ(b.picture->alpha, c.pictureAlpha);
        EXPECT_EQ(b.picture->gameObject().activeSelf(), c.pictureAlpha > 0);
        jeep->transform().SetPosition(kAway);
        Step(3);
    }
}

TEST_F(BillboardTest, CheckLogoFindsItsHolderOnAParentOrWarnsAndKeepsThePictureHidden) {
    // Made without its logo part, so that an old icon and a visible picture can be set up before
    // CheckLogo wakes.
    const Billboard b = MakeBillboard("level_5_1", {0, 0, 0}, false);
    b.icon->sprite = "Stale";
    b.picture->SetAlpha(1);
    // No step follows: finding the holder, clearing the icon and hiding the picture all happen
    // while the part is being attached.
    const CheckLogo* logo = AddLogo(b);
    EXPECT_EQ(logo->nativeAdHolder.get(), b.holder);
    EXPECT_TRUE(LogContains("ad holder assigned at run time"));
    EXPECT_EQ(b.icon->sprite, "") << "a picture left in the icon is removed";
    EXPECT_FLOAT_EQ(b.picture->alpha, 0);

    auto* big = MakeObjectWith<CanvasGroup>("Big");
    // Attached without a parent, so there is no holder to find. The picture must be hidden even
    // then, and a warning replaces the assignment.
    auto orphan = MakeDetached("Picture");
    orphan->AddComponent<CheckLogo>()->bigImgCanvasGrp = big;
    Attach(std::move(orphan));
    EXPECT_TRUE(LogContains("an ad holder must be assigned", LogType::Warning));
    EXPECT_FLOAT_EQ(big->alpha, 0);
}

TEST_F(BillboardTest, NoFillLeavesTheBillboardEmptyAndSendsNothing) {
    // The holder is triggered as usual, but the service has nothing to give. Without an advert
    // there is no impression, and so no event.
    nativeAds->options().fill = SandboxNativeAds::Fill::None;
    const Billboard b = MakeBillboard("level_1_3", {0, 0, 0});
    GameObject* jeep = MakeBody("Player");
    Step();
    Pass(jeep, b);
    StepSeconds(1);
    EXPECT_FALSE(b.holder->advert());
    EXPECT_TRUE(Events().empty());
    // A missing advert must not be taken for an advert without an icon, which would bring up an
    // empty large picture.
    EXPECT_FLOAT_EQ(b.picture->alpha, 0);
}

} // namespace
} // namespace wt
