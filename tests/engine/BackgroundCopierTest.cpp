/*
 * Checks that BackgroundCopier runs one job at a time on a thread of its own, keeps just the
 * newest job asked for meanwhile, and hands out a failure text once. The promises fix the order
 * between the threads, so the result does not depend on timing.
 */
#include "engine/BackgroundCopier.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace wt {
namespace {

TEST(BackgroundCopierTest, TheNewestCopyAskedForMeanwhileFollowsTheOneBeingMadeAndFailuresAreToldOnce) {
    BackgroundCopier copier;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> begun;
    std::vector<std::string> made; // written by the copier's thread only, read after Wait
    copier.Start([&] {
        begun.set_value();
        released.wait();
        made.push_back("first");
        return std::string("disk full");
    });
    // Waits until the first job is really running; a job that had not begun could be replaced by
    // the next Start.
    begun.get_future().wait();
    copier.Start([&] {
        made.push_back("overtaken");
        return std::string();
    });
    copier.Start([&] {
        made.push_back("newest");
        return std::string();
    });
    release.set_value();
    copier.Wait();
    EXPECT_EQ(made, (std::vector<std::string>{"first", "newest"}));
    EXPECT_EQ(copier.TakeFailures(), std::vector<std::string>{"disk full"});
    EXPECT_TRUE(copier.TakeFailures().empty());

    copier.Start([&] { // a new thread once the last one is done
        made.push_back("later");
        return std::string();
    });
    copier.Wait();
    EXPECT_EQ(made.back(), "later");
}

} // namespace
} // namespace wt
