// A bound call that finds its target when it runs.
#include "analytics/LateBoundCall.h"

#include <gtest/gtest.h>

#include "AnalyticsWorld.h"

namespace wt {
namespace {

// Checks that LateBoundCall looks up its component and method by name when Call runs. Starter
// counts the calls that arrive, and the test registers it so that the lookup can find it. A name
// that nothing answers leaves the count at zero and logs a warning.
class Starter : public Component {
public:
    int starts = 0;
    void Begin() { ++starts; }
    // Takes an argument, so a call without one must not match it even though the name is right.
    void BeginWith(int) { ++starts; }
    static void Describe(TypeBuilder<Starter>& t) {
        t.Method("Begin", &Starter::Begin);
        t.Method("BeginWith", &Starter::BeginWith);
    }
};

class LateBoundCallTest : public AnalyticsWorld {
protected:
    LateBoundCallTest() { Registry::Register<Starter>("Starter"); }
};

TEST_F(LateBoundCallTest, ItCallsTheOperationOnlyWhenTheComponentAnswersIt) {
    struct Case {
        const char* component;
        const char* method;
        int starts;
    };
    const Case cases[] = {{"Starter", "Begin", 1}, {"Starter", "Start", 0}, {"Starter", "BeginWith", 0},
                          {"AdController", "StartAdController", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.method);
        // Clears the previous case's warning, so the first, successful case and the failing ones
        // are judged on their own lines.
        ClearLog();
        GameObject* o = MakeObject("Controller");
        auto* starter = o->AddComponent<Starter>();
        auto* call = o->AddComponent<LateBoundCall>();
        call->component = c.component;
        call->method = c.method;
        call->Call();
        EXPECT_EQ(starter->starts, c.starts);
        EXPECT_EQ(LogContains(std::string("Controller: nothing answers ") + c.component + "." + c.method + " yet",
                              LogType::Warning),
                  c.starts == 0);
        // The step after this lets the removal finish before the next case makes another object
        // with the same name.
        Destroy(o);
        Step();
    }
}

} // namespace
} // namespace wt
