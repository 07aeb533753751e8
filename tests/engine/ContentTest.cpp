/*
 * Writes small JSON content files, loads them through the scene manager or the template cache, and
 * compares the resulting live objects with what was authored. The fixture registers the component
 * types under the names the JSON uses, so each test only has to write assets, load and inspect.
 * One test component carries the authored fields, the operations that bindings call, and static
 * counters of living and woken instances. Those counters let the failure tests show that a refused
 * load or copy left nothing behind. The template tests also follow ownership: who keeps a parsed
 * template alive, and when its file is read again.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Probe.h"
#include "TestWorld.h"
#include "engine/Binding.h"
#include "engine/Color.h"
#include "engine/ContentLoader.h"
#include "engine/Ref.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "NestedJson.h"

namespace wt {
namespace {

// Authored as a whole number, so the order matters: "mood": 1 in kForest must read as Wild.
enum class Mood { Calm, Wild };

// A plain record rather than a component, with its own Describe so that it can sit inside a field
// or a list. A key left out keeps the default here: {"ratio": 2} gives a count of 0.
struct Gear {
    int count = 0;
    float ratio = 0;
    static void Describe(TypeBuilder<Gear>& t) { t.Field("count", &Gear::count).Field("ratio", &Gear::ratio); }
};

// One field of every kind the content can author, and operations for bindings.
class Rig : public Component {
public:
    // Goes up in the constructor and down in the destructor, so an equal value before and after a
    // failed load means that every Rig built on the way was destroyed again.
    static inline int alive = 0;
    // Only goes up, and being static it outlives a test, which is why the fixture sets it back to
    // 0.
    static inline int awakened = 0;
    Rig() { ++alive; }
    ~Rig() override { --alive; }

    // The fields from here to mood start with values that kForest does not author, so one the
    // loader skipped would fail its check.
    bool flag = false;
    int whole = 0;
    float number = 0;
    double precise = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Vector2 size;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    std::map<std::string, int> table;
    // Authored as a path such as "Later/Leaf". A reference to a component, like partner below, is
    // authored as the path of the object that carries it.
    Ref<GameObject> target;
    Ref<Rig> partner;
    std::vector<int> counts;
    std::vector<Ref<GameObject>> stops;
    Gear gear;
    std::vector<Gear> gears;
    std::vector<float> samples;
    std::vector<Color> shades;
    Binding onDone;
    std::vector<Binding> onClick;

    // From here on the members are results written by the operations and by Awake. They are left
    // out of Describe, so content cannot author them.
    int hits = 0;
    int pings = 0;
    std::string said;
    GameObject* pointed = nullptr;
    bool partnerSetAtAwake = false;

    // Records whether partner was already resolved at this moment. Looking at partner after the
    // load could not tell a reference set before waking from one set later.
    void Awake() override {
        ++awakened;
        partnerSetAtAwake = static_cast<bool>(partner);
    }
    // Adds instead of assigning, so a binding that fired twice would show 10 for an argument of 5.
    void Hit(int n) { hits += n; }
    void Ping() { ++pings; }
    void Say(std::string s) { said = std::move(s); }
    void Point(GameObject* o) { pointed = o; }

    // The strings are the keys the JSON must use; a key not named here is refused as an unknown
    // field, as the "bogus" cases below check.
    static void Describe(TypeBuilder<Rig>& t) {
        t.Field("flag", &Rig::flag).Field("whole", &Rig::whole).Field("number", &Rig::number);
        t.Field("precise", &Rig::precise).Field("text", &Rig::text).Field("mood", &Rig::mood);
        t.Field("size", &Rig::size).Field("offset", &Rig::offset).Field("turn", &Rig::turn);
        t.Field("tint", &Rig::tint).Field("table", &Rig::table).Field("target", &Rig::target);
        t.Field("partner", &Rig::partner).Field("counts", &Rig::counts).Field("stops", &Rig::stops);
        t.Field("gear", &Rig::gear).Field("gears", &Rig::gears);
        t.Field("samples", &Rig::samples).Field("shades", &Rig::shades);
        t.Field("onDone", &Rig::onDone).Field("onClick", &Rig::onClick);
        // The four operations cover the kinds of argument a binding can carry here: a number,
        // none, a text, and an object given by its path.
        t.Method("Hit", &Rig::Hit).Method("Ping", &Rig::Ping).Method("Say", &Rig::Say);
        t.Method("Point", &Rig::Point);
    }
};

// Checks each axis by itself, so a failure shows which one is off. The tolerance absorbs the
// rounding of rotations and parent transforms.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

void ExpectNear(Quaternion actual, Quaternion expected) {
    // q and -q are the same rotation.
    float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    // For unit quaternions the dot product is the cosine of half the angle between them. A
    // tolerance of 1e-4 thus lets through about 1.6 degrees, since cos(0.0141) is roughly 0.9999.
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-4);
}

// References here are paths from the scene's root objects. Rig and Later name each other as
// partner, so no order of building could resolve both while reading; Rig also points ahead to
// Later/Leaf. Child is an inactive object, while Later is an active object with a disabled
// component, which keeps the two switches apart.
constexpr const char* kForest = R"({"objects": [
  {"name": "Rig", "tag": "Player", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
   "components": [{"type": "ContentTestRig",
     "flag": true, "whole": 7, "number": 2.5, "precise": 0.125, "text": "hello", "mood": 1,
     "size": [4, 5], "offset": [1, 2, 3], "turn": [0, 0, 0, 1], "tint": [1, 0, 0], "table": {"a": 1},
     "target": "Later/Leaf", "partner": "Later", "counts": [1, 2, 3], "stops": ["Rig/Child", "Later"],
     "gear": {"count": 3, "ratio": 0.5}, "gears": [{"count": 1}, {"ratio": 2}],
     "onDone": {"target": "Later", "component": "ContentTestRig", "method": "Hit", "arg": 5},
     "onClick": [{"target": "Later", "component": "ContentTestRig", "method": "Point", "arg": "Rig/Child"},
                 {"target": "Later", "component": "ContentTestRig", "method": "Say", "arg": "hi"},
                 {"target": "Rig", "component": "ContentTestRig", "method": "Ping"}]}],
   "children": [{"name": "Child", "active": false, "position": [0, 1, 0]}]},
  {"name": "Later", "components": [{"type": "ContentTestRig", "partner": "Rig", "enabled": false}],
   "children": [{"name": "Leaf"}]},
  {"name": "Crate2", "template": "Props/Crate", "position": [9, 0, 0]}
]})";

// A template: its references are paths from its own root.
constexpr const char* kCrate = R"({"name": "Crate", "position": [0, 1, 0],
  "components": [{"type": "ContentTestRig", "target": "Crate/Lid", "whole": 3}],
  "children": [{"name": "Lid", "position": [0, 0.5, 0]}]})";

// Registers the types before any test loads content, since the loader finds components by these
// names. Props/Crate is written here because both the forest scene and the template tests use it.
class ContentTest : public TestWorld {
protected:
    ContentTest() {
        Registry::Register<Rig>("ContentTestRig");
        Registry::Register<Probe>("Probe");
        Rig::awakened = 0;
        WriteAsset("Props/Crate", kCrate);
    }

    // Looks in whichever scene is active now, so pointers taken before a successful load must be
    // fetched again after it.
    GameObject* Find(std::string_view path) { return SceneManager::GetActiveScene().Find(path); }
    // Gives null both for a missing object and for one without a Rig, so a single ASSERT in the
    // test covers both.
    Rig* RigAt(std::string_view path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<Rig>() : nullptr;
    }
};

TEST_F(ContentTest, ASceneFileBuildsObjectsWithEveryKindOfField) {
    WriteAsset("Scenes/Forest", kForest);
    ASSERT_TRUE(engine().scenes().LoadNow("Forest"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest");

    GameObject* rigObject = Find("Rig");
    GameObject* child = Find("Rig/Child");
    GameObject* later = Find("Later");
    // Child is authored inactive, so this also requires Find to reach inactive objects.
    ASSERT_TRUE(rigObject && child && later);
    EXPECT_EQ(rigObject->tag(), "Player");
    EXPECT_EQ(rigObject->layer(), 3);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(later->activeInHierarchy());
    EXPECT_EQ(later->tag(), "Untagged");
    ExpectNear(rigObject->transform().position(), {1, 2, 3});
    ExpectNear(rigObject->transform().rotation(), Quaternion::Euler(0, 90, 0));
    // The local offset (0, 1, 0) doubles to (0, 2, 0), the 90 degree turn about Y leaves it alone,
    // and adding (1, 2, 3) gives (1, 4, 3).
    ExpectNear(child->transform().position(), {1, 4, 3}); // under a parent scaled by 2

    Rig* rig = rigObject->GetComponent<Rig>();
    Rig* laterRig = later->GetComponent<Rig>();
    ASSERT_TRUE(rig && laterRig);
    EXPECT_TRUE(rig->flag);
    EXPECT_EQ(rig->whole, 7);
    EXPECT_FLOAT_EQ(rig->number, 2.5f);
    EXPECT_DOUBLE_EQ(rig->precise, 0.125);
    EXPECT_EQ(rig->text, "hello");
    EXPECT_EQ(rig->mood, Mood::Wild);
    EXPECT_EQ(rig->size, (Vector2{4, 5}));
    EXPECT_EQ(rig->offset, (Vector3{1, 2, 3}));
    EXPECT_EQ(rig->turn, Quaternion::identity());
    // Authored with three numbers; the alpha left out becomes 1.
    EXPECT_EQ(rig->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rig->table, (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(rig->target.get(), Find("Later/Leaf")) << "a forward reference";
    EXPECT_EQ(rig->partner.get(), laterRig);
    EXPECT_EQ(laterRig->partner.get(), rig);
    EXPECT_EQ(rig->counts, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(rig->stops.size(), 2u);
    EXPECT_EQ(rig->stops[0].get(), child);
    EXPECT_EQ(rig->stops[1].get(), later);
    EXPECT_EQ(rig->gear.count, 3);
    EXPECT_FLOAT_EQ(rig->gear.ratio, 0.5f);
    ASSERT_EQ(rig->gears.size(), 2u);
    EXPECT_EQ(rig->gears[0].count, 1);
    EXPECT_FLOAT_EQ(rig->gears[1].ratio, 2);
    // laterRig is authored disabled, so this also shows that Awake runs on a disabled component.
    EXPECT_TRUE(rig->partnerSetAtAwake && laterRig->partnerSetAtAwake)
        << "fields are in place before anything in the file wakes";
    EXPECT_FALSE(laterRig->enabled());
    EXPECT_FALSE(laterRig->isActiveAndEnabled());

    // Fields read back as the driver sees them.
    nlohmann::json value;
    ASSERT_TRUE(Registry::GetField(*rig, "target", value));
    // The path read back starts with the scene's name, unlike the authored "Later/Leaf".
    EXPECT_EQ(value, "Forest/Later/Leaf");
    ASSERT_TRUE(Registry::GetField(*rig, "gear", value));
    // Exact comparison works because 0.5 has an exact float form; a ratio like 0.1 would change
    // when widened from float to double.
    EXPECT_EQ(value, (nlohmann::json{{"count", 3}, {"ratio", 0.5}}));

    // Bindings call their targets' operations with the authored arguments.
    rig->onDone.Invoke();
    EXPECT_EQ(laterRig->hits, 5);
    // Runs the three onClick bindings. Each writes a different member, so the checks below tell
    // which one failed.
    InvokeAll(rig->onClick);
    EXPECT_EQ(laterRig->pointed, child);
    EXPECT_EQ(laterRig->said, "hi");
    EXPECT_EQ(rig->pings, 1);

    // A template instance with its own name and position.
    Rig* crate = RigAt("Crate2");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->whole, 3);
    // The template says "Crate/Lid", but this instance is called Crate2. The reference must follow
    // the copy's own root and not the authored name.
    EXPECT_EQ(crate->target.get(), Find("Crate2/Lid"));
    // The instance's position replaces the template's (0, 1, 0) instead of adding to it, which
    // would give (9, 1, 0).
    ExpectNear(crate->transform().position(), {9, 0, 0});
}

// Terrain samples are authored as one text of numbers: each must read exactly as in a list, or
// photos of the same terrain would differ.
TEST_F(ContentTest, NumbersAuthoredAsTextReadAsTheSameList) {
    // Short plain decimals take a quicker path than long ones, exponents and odd forms: both must agree.
    const std::string numbers = "0.1 2.5 1e-3 7 -0.3333 0.7071067811865476 123456.789 -0.0 0.000001 "
                                "123456789.012345 1234567890.123456 0.30000000000000004 00012.5";
    std::string listed = numbers;
    // Each space becomes a comma and a space, so the search resumes two characters on. In "0.1
    // 2.5" the space at 3 is replaced and the search goes on at 5; starting earlier would find the
    // inserted space again and never end.
    for (std::size_t at = listed.find(' '); at != std::string::npos; at = listed.find(' ', at + 2))
        listed.replace(at, 1, ", ");
    listed.replace(listed.find("00012.5"), 7, "12.5"); // JSON has no leading zeros
    WriteAsset("Scenes/Samples", R"({"objects": [
        {"name": "List", "components": [{"type": "ContentTestRig",
          "samples": [)" + listed +
                                     R"(], "shades": [[1, 0.5, 0.25], [0.1, 0.2, 0.3]]}]},
        {"name": "Text", "components": [{"type": "ContentTestRig",
          "samples": ")" + numbers + R"(", "shades": " 1 0.5  0.25 0.1 0.2 0.3 "}]},
        {"name": "Empty", "components": [{"type": "ContentTestRig", "samples": "", "shades": ""}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Samples"));
    const Rig* list = RigAt("List");
    const Rig* text = RigAt("Text");
    ASSERT_TRUE(list && text);
    // Must stop the test on a mismatch, because the loop below indexes both lists by one length.
    ASSERT_EQ(text->samples.size(), list->samples.size());
    for (std::size_t i = 0; i < list->samples.size(); ++i) // bit for bit: -0 is not 0
        EXPECT_EQ(std::bit_cast<std::uint32_t>(text->samples[i]), std::bit_cast<std::uint32_t>(list->samples[i]))
            << "sample " << i << " of '" << numbers << "'";
    // Six numbers make two colours of three. The authored text has leading, doubled and trailing
    // spaces, which must not count as values.
    ASSERT_EQ(text->shades.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Compared exactly, not nearly: the two ways of authoring must end in the same float.
        EXPECT_EQ(text->shades[i].r, list->shades[i].r);
        EXPECT_EQ(text->shades[i].g, list->shades[i].g);
        EXPECT_EQ(text->shades[i].b, list->shades[i].b);
        EXPECT_EQ(text->shades[i].a, 1.0f);
    }
    EXPECT_TRUE(RigAt("Empty")->samples.empty());
    EXPECT_TRUE(RigAt("Empty")->shades.empty());
}

// Loads a good scene first, so that every failing load has something it must leave untouched.
TEST_F(ContentTest, AContentErrorNamesTheFileAndObjectAndStopsTheLoad) {
    WriteAsset("Scenes/Good", R"({"objects": [{"name": "Keeper", "components": [{"type": "ContentTestRig"}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Good"));
    Ref<GameObject> keeper(Find("Keeper"));
    // Taken after the good load, because Keeper's own Rig is already counted in both numbers.
    const int alive = Rig::alive;
    const int awakened = Rig::awakened;
    WriteAsset("Props/Bad", R"({"name": "Bad", "children": [{"name": "Wheel",
        "components": [{"type": "NoSuchThing"}]}]})");
    // Each expansion brings in another Loop below Again, so only a limit on depth can end it.
    WriteAsset("Props/Loop", R"({"name": "Loop", "children": [{"name": "Again", "template": "Props/Loop"}]})");
    WriteAsset("Props/Lidded", R"({"name": "Lidded", "children": [{"name": "Lid"}]})");

    // Puts the faulty component last on A/B, behind valid Rigs and a Probe, so that a load failing
    // late has earlier work to undo. Ok serves as a valid binding target, and Plain as an object
    // without a Rig. The text before inner ends in a comma, so inner must be a whole component
    // object.
    auto nested = [](const std::string& inner) {
        return R"({"objects": [
            {"name": "Ok", "components": [{"type": "ContentTestRig"}, {"type": "Probe"}]},
            {"name": "Plain"},
            {"name": "A", "components": [{"type": "ContentTestRig"}], "children": [{"name": "B",
              "components": [{"type": "ContentTestRig"}, )" +
               inner + "]}]}]}";
    };
    // Every part of message must occur in the one logged line; their order is not checked.
    struct Case {
        const char* what;
        std::string scene;
        std::vector<std::string> message;
    };
    // Most scenes fail at A/B, so the message must give that path. An error inside a template
    // names the scene, the template file and the path within the template. Character positions
    // count from 0: in "1 2 x3 4" the bad word starts at 4, while "1,2" is refused as one word at
    // 0.
    const std::vector<Case> cases = {
        {"missing template",
         R"({"objects": [{"name": "A", "children": [{"name": "Crate", "template": "Props/Nope"}]}]})",
         {"Scenes/Broken: object 'A/Crate'", "Props/Nope", "no such content file"}},
        {"unknown component",
         nested(R"({"type": "NoSuchThing"})"),
         {"Scenes/Broken: object 'A/B'", "unknown component 'NoSuchThing'"}},
        {"unknown field",
         nested(R"({"type": "ContentTestRig", "bogus": 1})"),
         {"Scenes/Broken: object 'A/B'", "has no field 'bogus'"}},
        {"wrong field type",
         nested(R"({"type": "ContentTestRig", "whole": "seven"})"),
         {"Scenes/Broken: object 'A/B'", "field 'whole'", "expected a whole number"}},
        {"a word among numbers",
         nested(R"({"type": "ContentTestRig", "samples": "1 2 x3 4"})"),
         {"Scenes/Broken: object 'A/B'", "field 'samples'", "got 'x3' at character 4"}},
        {"numbers run together",
         nested(R"({"type": "ContentTestRig", "samples": "1,2"})"),
         {"field 'samples'", "got '1,2' at character 0"}},
        {"a number too big",
         nested(R"({"type": "ContentTestRig", "samples": "1 1e999"})"),
         {"field 'samples'", "got '1e999'"}},
        {"colours not in threes",
         nested(R"({"type": "ContentTestRig", "shades": "1 0 0 1"})"),
         {"field 'shades'", "got 4 numbers, not a whole number of 3"}},
        {"wrong type inside a list",
         nested(R"({"type": "ContentTestRig", "counts": [1, "x"]})"),
         {"Scenes/Broken: object 'A/B'", "field 'counts'", "[1]"}},
        {"dangling reference",
         nested(R"({"type": "ContentTestRig", "target": "A/Nowhere"})"),
         {"Scenes/Broken: object 'A/B'", "no object at 'A/Nowhere'"}},
        {"reference to a missing component",
         nested(R"({"type": "ContentTestRig", "partner": "Plain"})"),
         {"Scenes/Broken: object 'A/B'", "field 'partner'", "object 'Plain' has no such component"}},
        {"unknown field of a record",
         nested(R"({"type": "ContentTestRig", "gear": {"teeth": 3}})"),
         {"Scenes/Broken: object 'A/B'", "field 'gear'", "no field 'teeth'"}},
        {"template including itself",
         R"({"objects": [{"name": "A", "children": [{"name": "L", "template": "Props/Loop"}]}]})",
         {"Scene 'Broken'", "Props/Loop: object 'Loop/Again'", "nest too deep"}},
        {"binding to an unknown operation",
         nested(R"({"type": "ContentTestRig", "onDone": {"target": "Ok", "component": "ContentTestRig",
                    "method": "Fly"}})"),
         {"Scenes/Broken: object 'A/B'", "no operation 'Fly'"}},
        {"error inside a nested template",
         R"({"objects": [{"name": "A", "children": [{"template": "Props/Bad"}]}]})",
         {"Scene 'Broken'", "Props/Bad: object 'Bad/Wheel'", "unknown component 'NoSuchThing'"}},
        {"a bad field added to a renamed template instance",
         R"({"objects": [{"name": "A", "children": [{"name": "Box", "template": "Props/Lidded",
             "children": [{"name": "Tag", "components": [{"type": "ContentTestRig", "bogus": 1}]}]}]}]})",
         {"Scenes/Broken: object 'A/Box/Tag': ContentTestRig has no field 'bogus'"}},
        {"a bad field added to a template instance under its own name",
         R"({"objects": [{"name": "A", "children": [{"template": "Props/Lidded",
             "components": [{"type": "ContentTestRig", "whole": "x"}]}]}]})",
         {"Scenes/Broken: object 'A/Lidded': field 'whole'"}},
        {"not JSON", "{\"objects\": [", {"Scenes/Broken", "not valid JSON"}},
        {"a number too big for a double", R"({"objects": [], "x": 1e99999})", {"Scenes/Broken", "not valid JSON"}},
        {"nested far deeper than any scene",
         R"({"objects": [], "x": )" + testing::NestedArrays(200000) + "}",
         {"Scenes/Broken", "not valid JSON", "nests deeper than"}},
        {"a name that is no text",
         R"({"objects": [{"name": "A", "children": [{"name": 25.5}]}]})",
         {"Scenes/Broken: object 'A/?'", "a name must be a text"}},
        {"no objects list", R"({"things": []})", {"Scenes/Broken", "\"objects\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the lines of earlier cases would break the count of one below.
        ClearLog();
        WriteAsset("Scenes/Broken", c.scene);
        EXPECT_FALSE(engine().scenes().LoadNow("Broken"));
        // One failure gives exactly one line. This has to be an ASSERT, because the checks after
        // it read the first entry.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_EQ(logLines()[0].type, LogType::Error);
        for (const std::string& part : c.message)
            EXPECT_NE(logLines()[0].text.find(part), std::string::npos)
                << "missing '" << part << "' in: " << logLines()[0].text;
        // Nothing of the failed load stays behind or ever woke.
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Good");
        EXPECT_TRUE(keeper);
        // Keeper is the good scene's only root, so a second one would be left over from the broken
        // file.
        EXPECT_EQ(SceneManager::GetActiveScene().roots().size(), 1u);
        EXPECT_EQ(Rig::alive, alive);
        EXPECT_EQ(Rig::awakened, awakened);
        EXPECT_TRUE(Probe::trace().empty());
    }
    Step(); // and the engine goes on
}

TEST_F(ContentTest, TemplatesLoadOnceAndInstantiateWherePlaced) {
    std::shared_ptr<const Template> crate = Resources::Load("Props/Crate");
    ASSERT_TRUE(crate);
    // Compares the pointers, not the contents: both calls must hand out the same template object.
    EXPECT_EQ(Resources::Load("Props/Crate"), crate) << "read once, then cached";

    // As authored, in the active scene.
    GameObject* first = Instantiate(*crate);
    ASSERT_TRUE(first);
    EXPECT_EQ(SceneManager::GetActiveScene().Find("Crate"), first);
    EXPECT_TRUE(first->activeInHierarchy());
    ExpectNear(first->transform().position(), {0, 1, 0});
    // Checked with no frame stepped in between, so Awake has to run inside Instantiate.
    EXPECT_EQ(Rig::awakened, 1);

    // Each copy's references point into that copy.
    GameObject* posed = Instantiate(*crate, {5, 0, 0}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(posed);
    EXPECT_NE(posed, first);
    // Two copies now exist, so a reference resolved by name across the scene could land on the
    // first copy's Lid.
    EXPECT_EQ(posed->GetComponent<Rig>()->target.get(), posed->FindChild("Lid"));
    EXPECT_EQ(first->GetComponent<Rig>()->target.get(), first->FindChild("Lid"));
    ExpectNear(posed->transform().position(), {5, 0, 0});
    ExpectNear(posed->transform().rotation(), Quaternion::Euler(0, 90, 0));

    // Under a moved and turned parent: the given pose is the world pose.
    GameObject* truck = MakeObject("Truck");
    // Moved and turned so that local and world poses differ; under an untouched parent, mixing
    // them up would go unnoticed.
    truck->transform().SetPosition({10, 0, 0});
    truck->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    GameObject* loaded = Instantiate(*crate, {12, 3, 0}, Quaternion::Euler(0, 90, 0), truck);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->parent(), truck);
    // Relative to the truck this is (-2, 3, 0) with a yaw of -90 degrees. Had the given pose been
    // taken as local, the copy would stand at (-2, 3, 0) in the world.
    ExpectNear(loaded->transform().position(), {12, 3, 0});
    ExpectNear(loaded->transform().rotation(), Quaternion::Euler(0, 90, 0));

    // With a parent only: the authored pose is local to it.
    GameObject* carried = Instantiate(*crate, truck);
    ASSERT_TRUE(carried);
    ExpectNear(carried->transform().localPosition(), {0, 1, 0});
    // The half turn about Y leaves the authored (0, 1, 0) alone, so only the truck's position is
    // added.
    ExpectNear(carried->transform().position(), {10, 1, 0});
    // Four copies with one Rig each.
    EXPECT_EQ(Rig::awakened, 4);
}

TEST_F(ContentTest, ATemplateNobodyHoldsIsFreedAndReadAgainWhenAsked) {
    std::shared_ptr<const Template> crate = Resources::Load("Props/Crate");
    ASSERT_TRUE(crate);
    // Watches the template without owning it, so it can tell when the last holder lets go.
    std::weak_ptr<const Template> first = crate;
    ASSERT_TRUE(Instantiate(*crate));
    crate.reset();
    // This also requires the cache itself not to own the template; otherwise it would outlive the
    // reset.
    EXPECT_TRUE(first.expired()) << "the copy in the scene does not keep its template";

    // Changed on disk since: the new read shows it, and copies as the first did.
    WriteAsset("Props/Crate", R"({"name": "Crate", "position": [0, 2, 0]})");
    crate = Resources::Load("Props/Crate");
    ASSERT_TRUE(crate);
    // Compares with a direct read of the file, which goes past the cache and so shows what is on
    // disk now.
    EXPECT_EQ(crate->root, ContentLoader(assetsDir()).ReadFile("Props/Crate"));
    GameObject* again = Instantiate(*crate);
    ASSERT_TRUE(again);
    ExpectNear(again->transform().position(), {0, 2, 0});

    // Read ahead once nobody holds it: a fresh read, which the next Loads answer.
    std::weak_ptr<const Template> second = crate;
    // The order matters: the old template must be released before Prefetch, which reads nothing
    // while it is cached, and the file must be rewritten before Prefetch, since the read may start
    // at once.
    crate.reset();
    EXPECT_TRUE(second.expired());
    WriteAsset("Props/Crate", kCrate);
    Resources::Prefetch("Props/Crate");
    crate = Resources::Load("Props/Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->root, ContentLoader(assetsDir()).ReadFile("Props/Crate"));
    // The template made from the prefetched read is cached like any other, so a second Load gives
    // the same object.
    EXPECT_EQ(Resources::Load("Props/Crate"), crate);
}

TEST_F(ContentTest, ABadTemplateIsRefusedWithoutLeavingAnything) {
    EXPECT_EQ(Resources::Load("Props/Missing"), nullptr);
    EXPECT_TRUE(LogContains("Props/Missing: no such content file", LogType::Error));

    WriteAsset("Props/Broken", R"({"name": "Broken", "components": [{"type": "ContentTestRig"}],
        "children": [{"name": "Part", "components": [{"type": "ContentTestRig", "whole": true}]}]})");
    // Load succeeds although Part has a wrong value: it only needs valid JSON, and fields are
    // checked against their types when a copy is made.
    auto broken = Resources::Load("Props/Broken");
    ASSERT_TRUE(broken);
    const std::size_t roots = SceneManager::GetActiveScene().roots().size();
    // The root's Rig is valid and the fault is in its child, so a refusal has to undo the whole
    // copy. Both ways of placing it are tried.
    EXPECT_EQ(Instantiate(*broken), nullptr);
    EXPECT_EQ(Instantiate(*broken, {1, 2, 3}, Quaternion::identity()), nullptr);
    EXPECT_TRUE(LogContains("Instantiate failed: Props/Broken: object 'Broken/Part': field 'whole'", LogType::Error));
    EXPECT_EQ(SceneManager::GetActiveScene().roots().size(), roots);
    // Can be compared with 0 because nothing in this test is ever built successfully.
    EXPECT_EQ(Rig::alive, 0);
    EXPECT_EQ(Rig::awakened, 0);
}

TEST_F(ContentTest, ATemplateReadAheadLoadsAsAPlainReadWould) {
    WriteAsset("Props/Torn", R"({"name": "Torn", )");
    Resources::Prefetch("Props/Crate");
    Resources::Prefetch("Props/Crate"); // already on its way: one read
    // Prefetching a missing or torn file reports nothing to the caller here; the error comes out
    // at the matching Load below.
    Resources::Prefetch("Props/Missing");
    Resources::Prefetch("Props/Torn");
    std::shared_ptr<const Template> crate = Resources::Load("Props/Crate");
    ASSERT_TRUE(crate);
    // Holds whether a worker had already parsed the file or Load had to do it itself.
    EXPECT_EQ(crate->root, ContentLoader(assetsDir()).ReadFile("Props/Crate"));
    EXPECT_EQ(Resources::Load("Props/Crate"), crate);
    ASSERT_TRUE(Instantiate(*crate));
    Resources::Prefetch("Props/Crate"); // cached: nothing to read
    EXPECT_EQ(Resources::Load("Props/Crate"), crate);

    // A worker's failure is the Load's, reported as a plain read's would be.
    EXPECT_EQ(Resources::Load("Props/Missing"), nullptr);
    EXPECT_TRUE(LogContains("Props/Missing: no such content file", LogType::Error));
    EXPECT_EQ(Resources::Load("Props/Torn"), nullptr);
    EXPECT_TRUE(LogContains("Props/Torn: not valid JSON", LogType::Error));
}

} // namespace
} // namespace wt
