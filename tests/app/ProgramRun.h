#pragma once

// Runs the real wildtrail program headless, as a tester drives a phone build.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt::testing {

struct ProgramRun {
    int status = -1;
    std::vector<nlohmann::json> answers; // the JSON lines of standard output
    std::string out;
    std::string err;

    // The log lines of the run, read through the driver's "log" command as the last command.
    bool Logged(const std::string& text) const;
    // The run summary's "key: value" lines on standard output.
    std::map<std::string, std::string> Summary() const;
};

// `[env] wildtrail <args> --data-dir <dir>/data` with input on standard input; dir is the
// test's own scratch folder and env is prefixed as VAR='value' assignments.
ProgramRun RunProgram(const std::filesystem::path& dir, const std::string& args, const std::string& input = "",
                      const std::string& env = "");

// Feeds the commands (one JSON line each) to `wildtrail --headless --driver <extraArgs>`,
// with a {"cmd":"log","since":0} appended.
ProgramRun RunDriven(const std::filesystem::path& dir, const std::vector<nlohmann::json>& commands,
                     const std::string& extraArgs = "");

// One JSON line per command.
std::string CommandLines(const std::vector<nlohmann::json>& commands);

// Driver commands.
nlohmann::json Cmd(const std::string& cmd, nlohmann::json fields = nlohmann::json::object());
nlohmann::json Advance(double seconds);
nlohmann::json Click(const std::string& path);

} // namespace wt::testing
