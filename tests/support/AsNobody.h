#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace wt::testing {

// Root reads every file whatever its mode: a test of an unreadable file runs this part as
// nobody instead (as itself when not root).
inline void AsNobody(const std::function<void()>& run) {
    if (geteuid() != 0) return run();
    ASSERT_EQ(setegid(65534), 0);
    ASSERT_EQ(seteuid(65534), 0);
    run();
    ASSERT_EQ(seteuid(0), 0);
    ASSERT_EQ(setegid(0), 0);
}

} // namespace wt::testing
