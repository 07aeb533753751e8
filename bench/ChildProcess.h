#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace wt {

// A program started with pipes to its standard input and output (standard error goes to
// errorFile, /dev/null unless told), for whole-run timings and tests that drive or kill the
// real program.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& errorFile = "/dev/null");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Sends one line without waiting for an answer.
    void Send(const std::string& line);
    // Sends one line and reads one answer line (empty at the end of output).
    std::string Ask(const std::string& line);
    // Reads one answer line (empty at the end of output).
    std::string ReadLine();
    // SIGKILL, as a phone ends an app; the raw wait status.
    int Kill();
    // Everything left on standard output, after closing standard input.
    std::string ReadAll();
    // Waits for the exit; the raw wait status.
    int Wait();

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

} // namespace wt
