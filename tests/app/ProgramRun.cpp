/*
 * Runs the built program through the shell and gathers its exit status, both output streams and
 * the JSON answers found among its output lines. Input and output pass through fixed file names in
 * the caller's folder, so a second run there overwrites them, while nothing here clears the data
 * subfolder, which carries over. RunDriven ends its commands with the log request that Logged
 * depends on.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wt::testing {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Only the last answer is searched, so a run whose last command was not a log request gives false,
// just as unlogged text does.
bool ProgramRun::Logged(const std::string& text) const {
    if (answers.empty() || !answers.back().contains("lines")) return false;
    for (const auto& line : answers.back()["lines"])
        if (line.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

std::map<std::string, std::string> ProgramRun::Summary() const {
    std::map<std::string, std::string> summary;
    std::istringstream lines(out);
    // The first ": " splits the line, so "a: b: c" gives key "a" and value "b: c"; a repeated key
    // keeps its last value.
    for (std::string line; std::getline(lines, line);)
        if (auto colon = line.find(": "); colon != std::string::npos && line[0] != '{')
            summary[line.substr(0, colon)] = line.substr(colon + 2);
    return summary;
}

ProgramRun RunProgram(const fs::path& dir, const std::string& args, const std::string& input, const std::string& env) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens it.
    std::ofstream(dir / "in.txt") << input;
    // Our own temp paths, quoted; the input goes through a file, never the shell.
    std::string command = env + " '" WILDTRAIL_BIN "' " + args + " --data-dir '" + (dir / "data").string() + "' < '" +
                          (dir / "in.txt").string() + "' > '" + (dir / "out.txt").string() + "' 2> '" +
                          (dir / "err.txt").string() + "'";
    int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir / "out.txt");
    run.err = ReadFile(dir / "err.txt");
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') run.answers.push_back(json::parse(line));
    return run;
}

ProgramRun RunDriven(const fs::path& dir, const std::vector<json>& commands, const std::string& extraArgs) {
    std::vector<json> all = commands;
    all.push_back(Cmd("log", {{"since", 0}}));
    return RunProgram(dir, "--headless --driver " + extraArgs, CommandLines(all));
}

std::string CommandLines(const std::vector<json>& commands) {
    std::string lines;
    for (const json& c : commands) lines += c.dump() + "\n";
    return lines;
}

json Cmd(const std::string& cmd, json fields) {
    fields["cmd"] = cmd;
    return fields;
}

json Advance(double seconds) { return Cmd("advance", {{"seconds", seconds}}); }
json Click(const std::string& path) { return Cmd("click", {{"path", path}}); }

} // namespace wt::testing
