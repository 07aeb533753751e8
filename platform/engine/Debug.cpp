/*
 * Sends each log line to stderr, a file, an in-memory history and the registered listeners, all
 * from one shared state. The three level calls end in Write, which masks secrets before it adds
 * the level's prefix and hands the line on, the listeners coming last. The history is read by
 * mark: Mark gives the number the next line will get, and a later Since with that number returns
 * what was logged in between. A secret must be added before a line that holds it is logged, as
 * lines already written are not masked again.
 */
#include "Debug.h"

#include <cstdio>
#include <deque>
#include <map>

namespace wt {
namespace {

struct LogState {
    bool enabled = true;
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
    std::vector<std::string> secrets;
    std::map<int, Debug::Listener> listeners;
    int nextListener = 1;
    std::deque<std::string> history;
    std::uint64_t firstMark = 0; // mark of history.front()
};

LogState& State() {
    // Built on first use, so a line logged while other static objects are still being constructed
    // finds a ready state.
    static LogState state;
    return state;
}

// The lines the driver's "log" can still read back: several whole stories, and no more, so
// a long session's memory stays flat.
constexpr std::size_t kHistoryLimit = 2000;

// The log file is turned over at this size, the older ones kept as "<path>.1" and "<path>.2".
constexpr long kRotateBytes = 1 << 20;
constexpr int kKeptOldLogs = 2;

std::string OldLog(const std::string& path, int n) { return path + "." + std::to_string(n); }

// Opens the log for appending, turning it over first when it has grown to the bound.
void OpenLog(LogState& s) {
    s.file = std::fopen(s.path.c_str(), "a");
    if (!s.file) return;
    s.fileBytes = std::ftell(s.file);
    if (s.fileBytes < kRotateBytes) return;
    std::fclose(s.file);
    std::remove(OldLog(s.path, kKeptOldLogs).c_str());
    // Counts down so that each name is free before a file moves into it: with two kept, ".2" has
    // just been removed, ".1" becomes ".2", and the current log then becomes ".1".
    for (int n = kKeptOldLogs - 1; n >= 1; --n) std::rename(OldLog(s.path, n).c_str(), OldLog(s.path, n + 1).c_str());
    std::rename(s.path.c_str(), OldLog(s.path, 1).c_str());
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileBytes = 0;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    default: return "";
    }
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    if (!s.enabled) return;
    std::string line = Mask(message);
    std::string decorated = Prefix(type) + line;
    if (s.toStderr) std::fprintf(stderr, "%s\n", decorated.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s\n", decorated.c_str());
        std::fflush(s.file);
        // One more than the text, for the newline.
        s.fileBytes += static_cast<long>(decorated.size()) + 1;
        if (s.fileBytes >= kRotateBytes) {
            std::fclose(s.file);
            OpenLog(s);
        }
    }
    s.history.push_back(decorated);
    if (s.history.size() > kHistoryLimit) {
        s.history.pop_front();
        ++s.firstMark;
    }
    // A listener may add or remove listeners; walk a snapshot.
    auto snapshot = s.listeners;
    // Listeners get the masked text without the level's prefix; the type tells them the level.
    for (auto& [id, listener] : snapshot) listener(line, type);
}

void Debug::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Debug::IsEnabled() { return State().enabled; }
void Debug::SetStderr(bool on) { State().toStderr = on; }

bool Debug::OpenFile(const std::string& path) {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    if (path.empty()) return true;
    OpenLog(s);
    return s.file != nullptr;
}

void Debug::AddSecret(std::string secret) {
    // An empty secret would be found at each position in Mask, whose loop would then never end.
    if (!secret.empty()) State().secrets.push_back(std::move(secret));
}

std::string Debug::Mask(std::string_view text) {
    std::string out(text);
    for (const std::string& secret : State().secrets) {
        for (auto pos = out.find(secret); pos != std::string::npos; pos = out.find(secret, pos + 3))
            out.replace(pos, secret.size(), "***");
    }
    return out;
}

int Debug::AddListener(Listener listener) {
    LogState& s = State();
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) { State().listeners.erase(id); }

std::uint64_t Debug::Mark() {
    const LogState& s = State();
    return s.firstMark + s.history.size();
}

std::vector<std::string> Debug::Since(std::uint64_t mark, std::uint64_t* next) {
    const LogState& s = State();
    std::vector<std::string> lines;
    // A mark older than the history is raised to its first line: after 2005 lines the history
    // holds 2000, firstMark is 5, and asking from 3 starts at 5.
    std::uint64_t from = mark < s.firstMark ? s.firstMark : mark;
    for (std::uint64_t m = from; m < s.firstMark + s.history.size(); ++m) lines.push_back(s.history[m - s.firstMark]);
    if (next) *next = s.firstMark + s.history.size();
    return lines;
}

void Debug::Reset() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    bool toStderr = s.toStderr;
    // Marks and listener ids start over, so ones handed out earlier no longer hold. The file had
    // to be closed first, since the state keeps only a bare pointer to it.
    s = LogState{};
    s.toStderr = toStderr;
}

} // namespace wt
