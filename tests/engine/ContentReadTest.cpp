#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/ContentError.h"
#include "engine/ContentRead.h"

namespace wt {
namespace {

// A read is parsed once, by whoever comes first: the worker's turn or the one who needs it, so
// that a load never waits for the jobs in front of its own; one cancelled before is never read.
TEST(ContentReadTest, WhoeverComesFirstParsesItAndOnlyOnce) {
    struct Case {
        const char* name;
        bool workerFirst;
        bool cancelled;
        int parses;
    };
    for (const Case c : {Case{"the worker first", true, false, 1}, Case{"asked for first", false, false, 1},
                         Case{"cancelled before", false, true, 0}, Case{"cancelled after", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        int parses = 0;
        ContentRead read([&parses] {
            ++parses;
            return nlohmann::json{{"n", parses}};
        });
        ContentRead workers = read; // the copy the worker's job holds
        if (c.workerFirst) workers.Run();
        if (c.cancelled) {
            EXPECT_EQ(read.Cancel(), !c.workerFirst);
        } else {
            EXPECT_EQ(read.get(), (nlohmann::json{{"n", 1}}));
            EXPECT_FALSE(read.valid());
        }
        workers.Run();
        EXPECT_EQ(parses, c.parses);
    }

    ContentRead bad([]() -> nlohmann::json { throw ContentError("Scenes/Bad: not valid JSON"); });
    EXPECT_THROW(bad.get(), ContentError) << "the parse's error, wherever it ran";
}

} // namespace
} // namespace wt
