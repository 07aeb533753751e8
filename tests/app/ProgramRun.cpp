#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wt::testing {

namespace fs = std::filesystem;
using nlohmann::json;

bool ProgramRun::Logged(const std::string& text) const {
    if (answers.empty() || !answers.back().contains("lines")) return false;
    for (const auto& line : answers.back()["lines"])
        if (line.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

ProgramRun RunDriven(const fs::path& dir, const std::vector<json>& commands, const std::string& extraArgs) {
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "in.txt");
        for (const json& c : commands) in << c.dump() << "\n";
        in << json{{"cmd", "log"}, {"since", 0}}.dump() << "\n";
    }
    // Our own temp paths, quoted; the commands go through a file, never the shell.
    std::string command = "'" WILDTRAIL_BIN "' --headless --driver " + extraArgs + " --data-dir '" +
                          (dir / "data").string() + "' < '" + (dir / "in.txt").string() + "' > '" +
                          (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);)
        if (!line.empty() && line[0] == '{') run.answers.push_back(json::parse(line));
    std::ifstream err(dir / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

} // namespace wt::testing
