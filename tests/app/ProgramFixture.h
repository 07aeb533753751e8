#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchDir.h"

namespace wt::testing {

// A scratch folder of the test's own for a run of the program, removed afterwards.
class ProgramFixture : public ::testing::Test {
protected:
    // A file the run left in the scratch folder ("data/wildtrail.log").
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    ScratchDir dir_{"program"};
};

} // namespace wt::testing
