/*
 * Spawns a program with two pipes and wraps the parent's ends in stdio streams, one to write lines
 * and one to read them. Closing the input stream is how the child learns that no more is coming,
 * so both waiting and reading the rest do that first. After a failed pipe the streams stay null,
 * and sending does nothing while reading returns empty text.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace wt {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& errorFile) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) return;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child drops the parent's ends. If it kept the write end of its own input, it would never
    // see that input end.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // No PATH search is made, so the first argument must be a path to the program.
    if (::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = ::fdopen(toChild[1], "w");
    out_ = ::fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Wait();
    if (out_) std::fclose(out_);
}

void ChildProcess::Send(const std::string& line) {
    if (!in_) return;
    std::fputs((line + "\n").c_str(), in_);
    // Without the flush the line could sit in the buffer while both sides wait for each other.
    std::fflush(in_);
}

std::string ChildProcess::Ask(const std::string& line) {
    Send(line);
    return ReadLine();
}

std::string ChildProcess::ReadLine() {
    std::string answer;
    char chunk[4096];
    // A chunk holds at most 4095 characters, so longer lines are joined from several reads until
    // the newline.
    while (out_ && std::fgets(chunk, sizeof chunk, out_)) {
        answer += chunk;
        if (answer.back() == '\n') break;
    }
    return answer;
}

std::string ChildProcess::ReadAll() {
    if (in_) std::fclose(in_);
    in_ = nullptr;
    std::string text;
    char chunk[4096];
    while (out_ && std::fgets(chunk, sizeof chunk, out_)) text += chunk;
    return text;
}

int ChildProcess::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    return Wait();
}

int ChildProcess::Wait() {
    if (in_) std::fclose(in_);
    in_ = nullptr;
    int status = -1;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    // Once reaped, the process id may be reused by the system, so it is forgotten: a later Kill
    // signals nothing, and another Wait returns -1.
    pid_ = -1;
    return status;
}

} // namespace wt
