/*
 * Tests the queue that runs posted work on the main thread as frames pass, and the task type whose
 * late continuations also wait for a later frame. Work is posted with a delay in seconds, and
 * nothing runs until the world is stepped.
 */
#include "services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/ServiceTask.h"

namespace wt {
namespace {

using MainThreadQueueTest = ServicesWorld;

TEST_F(MainThreadQueueTest, DeliversByDueTimeThenPostingOrderInALaterFrame) {
    std::vector<std::string> order;
    MainThreadQueue& queue = MainThreadQueue::Current();
    // Posted first but due last, so it shows that due time comes before posting order.
    queue.Post(0.1, [&] { order.push_back("late"); });
    queue.Post(0, [&] { order.push_back("first"); });
    queue.Post(0, [&] {
        order.push_back("second");
        // Work posted while the queue is running waits for the next frame, so work that posts
        // itself again can't hold up a frame forever.
        MainThreadQueue::Current().Post(0, [&] { order.push_back("posted by work"); });
    });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    Step();
    EXPECT_EQ(order.back(), "posted by work");
    StepSeconds(0.1);
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(MainThreadQueueTest, AFailingCompletionIsLoggedAndTheRestStillRun) {
    bool ran = false;
    // The throwing work is posted first, so the second one runs only if the queue catches the
    // exception.
    MainThreadQueue::Current().Post(0, [] { throw std::runtime_error("boom"); });
    MainThreadQueue::Current().Post(0, [&] { ran = true; });
    Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(LogContains("boom", LogType::Error));
}

TEST_F(MainThreadQueueTest, TaskContinuationsRunOnceAtTheEnd) {
    auto task = std::make_shared<ServiceTask>();
    int early = 0, late = 0;
    // Added before the end, this continuation runs inside Fault itself, without a step.
    task->ContinueWith([&](const ServiceTask& t) { early += t.IsFaulted(); });
    task->Fault("no network");
    EXPECT_EQ(early, 1);
    EXPECT_EQ(task->error(), "no network");
    task->ContinueWith([&](const ServiceTask&) { ++late; });
    EXPECT_EQ(late, 0) << "a continuation added after the end waits for a later frame";
    Step();
    EXPECT_EQ(late, 1);
}

TEST_F(MainThreadQueueTest, WorkStillQueuedWhenTheEngineEndsIsDropped) {
    bool ran = false;
    MainThreadQueue::Current().Post(0, [&] { ran = true; });
    // The queued work refers to a local variable by reference. Dropping it at the restart keeps
    // old work from running in the new engine.
    RestartEngine();
    Step();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace wt
