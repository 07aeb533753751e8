/*
 * Checks an event by the exact lines its handlers leave, in order. Handlers append to one shared
 * list; a raise empties that list, invokes the event and hands back a copy to compare. A listener
 * can run an extra action in the middle of a raise, and the tests use this to change the event
 * while it is calling out. A handler whose Add result is ignored stays until it is removed or its
 * owner is destroyed, while one held in a subscription goes when that handle lets go.
 */
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Event.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"

namespace wt {
namespace {

using Lines = std::vector<std::string>;

// Shared by every handler and kept between tests in one process, so it has to be emptied before it
// is read.
Lines& Heard() {
    static Lines lines;
    return lines;
}

void FreeHandler(int value) { Heard().push_back("free" + std::to_string(value)); }

// Writes "<id><value>" for each notification; a test may give it more to do.
class Listener : public Component {
public:
    std::string id;
    // Runs after the listener's own line is written, so that line comes before whatever the action
    // causes.
    std::function<void()> also;
    void OnPing(int value) {
        Heard().push_back(id + std::to_string(value));
        // Runs a copy, because an action may set `also` to null; without the copy that would
        // destroy the closure while it is still running.
        if (auto run = also) run();
    }
    // The "!" tells this method from OnPing: for the value 1 they write "a!1" and "a1".
    void OnOther(int value) { Heard().push_back(id + "!" + std::to_string(value)); }
};

class EventTest : public TestWorld {
protected:
    EventTest() { Heard().clear(); }

    Listener* Make(const std::string& id) {
        auto* l = MakeObjectWith<Listener>(id);
        l->id = id;
        return l;
    }
    // Returns a copy, so a later raise does not change a result already taken.
    Lines Raise(int value = 1) {
        Heard().clear();
        ping_.Invoke(value);
        return Heard();
    }

    // As a member of the derived fixture it is destroyed before the TestWorld base.
    Event<int> ping_;
};

TEST_F(EventTest, ARaiseRunsTheListAsItStoodWhenItBegan) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    ping_.Add(a, &Listener::OnPing);
    ping_.Add(c, &Listener::OnPing);
    a->also = [&] {
        ping_.Add(b, &Listener::OnPing);
        ping_.Remove(c, &Listener::OnPing);
        // One shot: otherwise the raise of 8 would add b a second time.
        a->also = nullptr;
    };
    EXPECT_EQ(Raise(7), (Lines{"a7", "c7"})) << "added one waits, removed one still runs";
    EXPECT_EQ(Raise(8), (Lines{"a8", "b8"}));

    // b still runs, since the raise goes by the list it began with, but the event is empty
    // afterwards.
    a->also = [&] { ping_.Clear(); };
    EXPECT_EQ(Raise(), (Lines{"a1", "b1"}));
    EXPECT_TRUE(ping_.empty());
    EXPECT_EQ(Raise(), Lines{});
}

TEST_F(EventTest, AddingTwiceRunsTwiceAndRemoveTakesTheLastSubscription) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    ping_.Add(a, &Listener::OnPing);
    ping_.Add(b, &Listener::OnPing);
    ping_.Add(a, &Listener::OnPing);
    EXPECT_EQ(Raise(), (Lines{"a1", "b1", "a1"}));
    // The list is a, b, a and the last match goes, leaving a, b; taking the first would leave b,
    // a.
    ping_.Remove(a, &Listener::OnPing);
    EXPECT_EQ(Raise(), (Lines{"a1", "b1"}));
    ping_.Remove(a, &Listener::OnPing);
    ping_.Remove(a, &Listener::OnPing); // nothing left to take
    EXPECT_EQ(Raise(), (Lines{"b1"}));
}

TEST_F(EventTest, OwnersRemoveExactlyTheirOwnHandlers) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    ping_.Add(a, &Listener::OnPing);
    ping_.Add(b, &Listener::OnPing);
    ping_.Add(a, &Listener::OnOther);
    ping_.Add(&FreeHandler);
    // Filed under the owner b although it is no method of b, so only RemoveAll(b) in the table
    // below takes it.
    ping_.Add(b, std::function<void(int)>([](int v) { Heard().push_back("closure" + std::to_string(v)); }));
    EXPECT_EQ(Raise(), (Lines{"a1", "b1", "a!1", "free1", "closure1"}));

    struct Case {
        const char* what;
        std::function<void()> remove;
        Lines left;
    };
    // The rows share one event and run in order, so each expected list starts from what the row
    // above left.
    const std::vector<Case> cases = {
        {"another owner's method", [&] { ping_.Remove(b, &Listener::OnPing); }, {"a1", "a!1", "free1", "closure1"}},
        {"the same owner's other method", [&] { ping_.Remove(a, &Listener::OnOther); }, {"a1", "free1", "closure1"}},
        {"a method never added", [&] { ping_.Remove(b, &Listener::OnOther); }, {"a1", "free1", "closure1"}},
        {"a free function", [&] { ping_.Remove(&FreeHandler); }, {"a1", "closure1"}},
        {"everything of one owner", [&] { ping_.RemoveAll(b); }, {"a1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.remove();
        EXPECT_EQ(Raise(), c.left);
    }
}

TEST_F(EventTest, AHandlerWhoseOwnerWasDestroyedIsDropped) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    Listener standalone; // not owned by the engine: it cannot die under the event
    standalone.id = "s";
    for (Listener* l : {a, b, c, &standalone}) ping_.Add(l, &Listener::OnPing);

    Destroy(a);
    EXPECT_EQ(Raise(), (Lines{"a1", "b1", "c1", "s1"})) << "destruction waits for the end of the frame";
    // The end of this frame carries out the Destroy, and only then does a drop out.
    Step();
    EXPECT_EQ(Raise(), (Lines{"b1", "c1", "s1"}));

    // Gone in the middle of a raise: not called even though the raise's list still holds it.
    b->also = [&] { engine().DestroyImmediate(c->gameObject()); };
    EXPECT_EQ(Raise(), (Lines{"b1", "s1"}));

    // Its memory freed as well.
    b->also = nullptr;
    // Until now the memory of c could still be waiting in the pool. The action on b had to be
    // cleared first, as it reaches through c.
    engine().heap().Collect();
    EXPECT_EQ(Raise(), (Lines{"b1", "s1"}));
}

TEST_F(EventTest, ASubscriptionTakesAwayItsOwnHandlerAndNoOther) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Subscription first = ping_.Add(a, &Listener::OnPing);
    // Same owner and same method as the first, so a handle has to know its own entry and cannot
    // search by handler.
    Subscription second = ping_.Add(a, &Listener::OnPing);
    {
        Subscription scoped = ping_.Add(b, &Listener::OnPing);
        EXPECT_EQ(Raise(), (Lines{"a1", "a1", "b1"}));
    }
    EXPECT_EQ(Raise(), (Lines{"a1", "a1"})) << "gone with its scope";

    first.Reset();
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
    EXPECT_EQ(Raise(), (Lines{"a1"})) << "the other subscription of the same handler stays";

    Subscription moved = std::move(second);
    second.Reset(); // moved from: holds nothing
    EXPECT_EQ(Raise(), (Lines{"a1"}));
    // The assignment drops the handler of a that `moved` held, which leaves b as the only one.
    moved = ping_.Add(b, &Listener::OnPing);
    EXPECT_EQ(Raise(), (Lines{"b1"})) << "reassigning lets go of the old handler";

    // Let go of during a raise: that raise still runs it, the next does not.
    a->also = [&] { moved.Reset(); };
    Subscription runsFirst = ping_.Add(a, &Listener::OnPing);
    EXPECT_EQ(Raise(), (Lines{"b1", "a1"}));
    a->also = nullptr;
    EXPECT_EQ(Raise(), (Lines{"a1"}));
}

TEST_F(EventTest, AfterAClearOrWithItsEventGoneASubscriptionLetsGoOfNothing) {
    Listener* a = Make("a");
    Subscription cleared = ping_.Add(a, &Listener::OnPing);
    ping_.Clear();
    // Added before the old handle is reset, to show that a stale handle does not take a newer
    // entry of the same owner.
    Subscription later = ping_.Add(a, &Listener::OnOther);
    EXPECT_FALSE(cleared.connected());
    cleared.Reset();
    EXPECT_EQ(Raise(), (Lines{"a!1"})) << "the handler added after the clear stays";

    Subscription outlives;
    {
        Event<int> brief;
        outlives = brief.Add(a, &Listener::OnPing);
        EXPECT_TRUE(outlives.connected());
    }
    EXPECT_FALSE(outlives.connected());
    // The event no longer exists here, so letting go must not reach for it.
    outlives.Reset();
}

TEST_F(EventTest, SubscriptionsOfOneHandlerDropTheNewestFirst) {
    Listener* a = Make("a");
    Subscriptions held;
    held.Add(ping_.Add(a, &Listener::OnPing));
    held.Add(ping_.Add(a, &Listener::OnOther));
    EXPECT_EQ(Raise(), (Lines{"a1", "a!1"}));
    // Takes the entry added last, OnOther, and leaves OnPing running.
    held.Drop();
    EXPECT_EQ(Raise(), (Lines{"a1"}));
    held.Add(ping_.Add(a, &Listener::OnOther));
    held.Reset();
    held.Drop(); // nothing left to take
    EXPECT_EQ(Raise(), Lines{});
}

} // namespace
} // namespace wt
