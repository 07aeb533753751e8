#include "PhotoProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Debug.h"

namespace wt {
namespace {

// A child that has not answered by then is taken to hang (a lock held by a thread that
// did not come along into it) and is killed.
constexpr int kTimeoutMs = 60'000;

constexpr std::size_t kLogBytes = 8192;

// The child's answer at the start of the shared mapping; the pixels follow it.
struct Answer {
    std::int32_t drawn; // 1 when the pixels are there
    std::uint32_t logBytes;
    char log[kLogBytes]; // each line: its type's digit, its text, '\n'
};

// What the child logs is kept for the parent, not written to the sinks it shares with it.
void KeepLogIn(Answer& answer) {
    Debug::SetStderr(false);
    Debug::OpenFile("");
    Debug::AddListener([&answer](const std::string& line, LogType type) {
        const std::string entry = std::to_string(static_cast<int>(type)) + line + "\n";
        if (answer.logBytes + entry.size() > kLogBytes) return;
        std::memcpy(answer.log + answer.logBytes, entry.data(), entry.size());
        answer.logBytes += static_cast<std::uint32_t>(entry.size());
    });
}

[[noreturn]] void RunChild(Answer& answer, std::uint8_t* pixels, std::size_t pixelBytes, int width, int height,
                           const PhotoProcess::Drawing& drawing) {
    KeepLogIn(answer);
    const std::optional<RgbImage> picture = drawing();
    if (picture && picture->width == width && picture->height == height && picture->pixels.size() == pixelBytes) {
        std::memcpy(pixels, picture->pixels.data(), pixelBytes);
        answer.drawn = 1;
    } else if (picture) {
        Debug::LogError("render: the photo process drew a picture of the wrong size");
    }
    // No exit handlers, no flushing: they belong to the parent.
    ::_exit(0);
}

void RelogChildLines(const Answer& answer) {
    const std::string text(answer.log, std::min<std::size_t>(answer.logBytes, kLogBytes));
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at) {
            const int type = text[at] - '0';
            Debug::Write(type == 2   ? LogType::Error
                         : type == 1 ? LogType::Warning
                                     : LogType::Log,
                         std::string_view(text).substr(at + 1, end - at - 1));
        }
        at = end + 1;
    }
}

// Waits for the child to close its end of the pipe (by ending), then reaps it; false when it
// hung, crashed or ended with a failure.
bool AwaitChild(pid_t child, int doneFd) {
    pollfd done{doneFd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&done, 1, kTimeoutMs)) < 0 && errno == EINTR) {}
    if (ready == 0) {
        ::kill(child, SIGKILL);
        Debug::LogError("render: the photo process hung and was stopped");
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (ready != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        Debug::LogError(WIFSIGNALED(status)
                            ? "render: the photo process died of signal " + std::to_string(WTERMSIG(status))
                            : "render: the photo process failed");
        return false;
    }
    return ready != 0;
}

} // namespace

PhotoProcess::Result PhotoProcess::Draw(int width, int height, const Drawing& drawing, RgbImage& picture) {
    PhotoProcess process(width, height, drawing);
    return process.Finish(picture);
}

PhotoProcess::PhotoProcess(int width, int height, const Drawing& drawing)
    : width_(width), height_(height), bytes_(sizeof(Answer) + static_cast<std::size_t>(width) * height * 3) {
    void* shared = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        Debug::LogError(std::string("render: no memory for a photo: ") + std::strerror(errno));
        return;
    }
    shared_ = shared;
    auto* answer = new (shared) Answer{};
    int done[2];
    if (::pipe2(done, O_CLOEXEC) != 0) {
        Debug::LogError(std::string("render: the photo process cannot start: ") + std::strerror(errno));
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(done[0]);
        RunChild(*answer, static_cast<std::uint8_t*>(shared) + sizeof(Answer), bytes_ - sizeof(Answer), width, height,
                 drawing);
    }
    ::close(done[1]);
    if (child < 0) {
        Debug::LogError(std::string("render: the photo process cannot start: ") + std::strerror(errno));
        ::close(done[0]);
        return;
    }
    child_ = child;
    doneFd_ = done[0];
}

PhotoProcess::~PhotoProcess() {
    RgbImage unused;
    Finish(unused);
    if (shared_) ::munmap(shared_, bytes_);
}

PhotoProcess::Result PhotoProcess::Finish(RgbImage& picture) {
    if (finished_) return result_;
    finished_ = true;
    if (child_ < 0) return result_;
    const bool ended = AwaitChild(child_, doneFd_);
    ::close(doneFd_);
    child_ = -1;
    if (!ended) return result_;
    const auto& answer = *static_cast<const Answer*>(shared_);
    RelogChildLines(answer);
    result_ = answer.drawn ? Result::Drawn : Result::NoPicture;
    if (answer.drawn) {
        const auto* pixels = static_cast<const std::uint8_t*>(shared_) + sizeof(Answer);
        picture = RgbImage();
        picture.width = width_;
        picture.height = height_;
        picture.pixels.assign(pixels, pixels + (bytes_ - sizeof(Answer)));
    }
    return result_;
}

} // namespace wt
