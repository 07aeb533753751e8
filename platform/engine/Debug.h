#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

enum class LogType { Log, Warning, Error };

// The game's log. Lines go to every sink and to an in-memory history that the
// automation driver reads by mark. Registered secrets are masked before a line
// reaches any of them.
class Debug {
public:
    using Listener = std::function<void(const std::string& line, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // The global switch: while off, nothing is logged anywhere.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void SetStderr(bool on);
    // Appends to the given file; an empty path closes the file sink. At 1 MB the file is
    // turned over: it becomes "<path>.1", the old ".1" becomes ".2", and an older one goes.
    static bool OpenFile(const std::string& path);

    // Every later line has each occurrence of the secret replaced by "***".
    static void AddSecret(std::string secret);
    static std::string Mask(std::string_view text);

    // The log-message notification: called for every line that is logged.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines logged from mark onwards, and the mark after the last one.
    static std::vector<std::string> Since(std::uint64_t mark, std::uint64_t* next);
    static std::uint64_t Mark();

    // Forgets history, listeners and secrets (a fresh engine in tests).
    static void Reset();
};

} // namespace wt
