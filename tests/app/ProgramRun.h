#pragma once

// Runs the real wildtrail program headless in the driver mode, as a tester drives a phone build.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt::testing {

struct ProgramRun {
    int status = -1;
    std::vector<nlohmann::json> answers;
    std::string err;

    // The log lines of the run, read through the driver's "log" command as the last command.
    bool Logged(const std::string& text) const;
};

// Feeds the commands (one JSON line each) to `wildtrail --headless --driver --data-dir <dir>/data`,
// with a {"cmd":"log","since":0} appended; dir is the test's own scratch folder.
ProgramRun RunDriven(const std::filesystem::path& dir, const std::vector<nlohmann::json>& commands,
                     const std::string& extraArgs = "");

} // namespace wt::testing
