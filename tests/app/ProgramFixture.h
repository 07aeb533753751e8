#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wt::testing {

// A scratch folder of the test's own for a run of the program, removed afterwards.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "wt-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-'); // a parameterised test's name holds slashes
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A file the run left in the scratch folder ("data/wildtrail.log").
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};

} // namespace wt::testing
