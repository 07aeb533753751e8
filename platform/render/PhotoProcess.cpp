#include "PhotoProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "Png.h"
#include "engine/Debug.h"

namespace wt {
namespace {

// A child that has not answered by then is taken to hang (a lock held by a thread that
// did not come along into it) and is killed.
constexpr int kTimeoutMs = 60'000;

constexpr std::size_t kLogBytes = 8192;

// The child's answer at the start of the shared mapping; the pixels or the PNG follow it.
struct Answer {
    std::int32_t drawn; // 1 when the pixels or the PNG are there
    std::uint32_t logBytes;
    std::uint64_t pngBytes;
    char log[kLogBytes]; // each line: its type's digit, its text, '\n'
};

std::size_t PixelBytes(int width, int height) { return static_cast<std::size_t>(width) * height * 3; }

// A PNG never needs more: its rows filtered (a byte each more) and stored by deflate uncompressed
// at worst, a few bytes a block, plus its chunks. Pages the child leaves untouched cost nothing.
std::size_t PngRoom(int width, int height) {
    const std::size_t filtered = PixelBytes(width, height) + static_cast<std::size_t>(height);
    return filtered + filtered / 256 + 4096;
}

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

// Puts the picture into the room after the answer, as pixels or as PNG; false when it does not fit.
bool Hand(const RgbImage& picture, PhotoProcess::Form form, Answer& answer, std::uint8_t* room, std::size_t roomBytes) {
    if (form == PhotoProcess::Form::Pixels) {
        std::memcpy(room, picture.pixels.data(), picture.pixels.size());
        return true;
    }
    const std::vector<std::uint8_t> png = Png::Encode(picture);
    if (png.empty() || png.size() > roomBytes) return false;
    std::memcpy(room, png.data(), png.size());
    answer.pngBytes = png.size();
    return true;
}

[[noreturn]] void RunChild(Answer& answer, std::uint8_t* room, std::size_t roomBytes, int width, int height,
                           PhotoProcess::Form form, const PhotoProcess::Drawing& drawing) {
    KeepLogIn(answer);
    const std::optional<RgbImage> picture = drawing();
    if (picture && picture->width == width && picture->height == height &&
        picture->pixels.size() == PixelBytes(width, height)) {
        if (!Hand(*picture, form, answer, room, roomBytes)) {
            Debug::LogError("render: the photo process could not encode its picture");
            ::_exit(1);
        }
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

enum class Ending { Hung, Failed, Exited };

// Waits for the child to close its end of the pipe (by ending), then reaps it; a child that
// hangs is killed.
Ending AwaitChild(pid_t child, int doneFd) {
    pollfd done{doneFd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&done, 1, kTimeoutMs)) < 0 && errno == EINTR) {}
    if (ready == 0) {
        ::kill(child, SIGKILL);
        Debug::LogError("render: the photo process hung and was stopped");
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (ready == 0) return Ending::Hung;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Ending::Exited;
    Debug::LogError(WIFSIGNALED(status) ? "render: the photo process died of signal " + std::to_string(WTERMSIG(status))
                                        : "render: the photo process failed");
    return Ending::Failed;
}

} // namespace

PhotoProcess::Result PhotoProcess::Draw(int width, int height, const Drawing& drawing, RgbImage& picture) {
    PhotoProcess process(width, height, drawing);
    return process.Finish(picture);
}

PhotoProcess::PhotoProcess(int width, int height, const Drawing& drawing, Form form)
    : width_(width), height_(height), form_(form),
      room_(form == Form::Pixels ? PixelBytes(width, height) : PngRoom(width, height)), bytes_(sizeof(Answer) + room_) {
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
        RunChild(*answer, static_cast<std::uint8_t*>(shared) + sizeof(Answer), room_, width, height, form, drawing);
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
    Await();
    if (shared_) ::munmap(shared_, bytes_);
}

bool PhotoProcess::Await() {
    if (finished_) return false;
    finished_ = true;
    if (child_ < 0) return false;
    const Ending ending = AwaitChild(child_, doneFd_);
    ::close(doneFd_);
    child_ = -1;
    if (ending == Ending::Hung) return false;
    // A child that failed may still have said why.
    const auto& answer = *static_cast<const Answer*>(shared_);
    RelogChildLines(answer);
    if (ending == Ending::Failed) return false;
    result_ = answer.drawn ? Result::Drawn : Result::NoPicture;
    return answer.drawn;
}

PhotoProcess::Result PhotoProcess::Finish(RgbImage& picture) {
    assert(form_ == Form::Pixels);
    if (!Await()) return result_;
    const auto* pixels = static_cast<const std::uint8_t*>(shared_) + sizeof(Answer);
    picture = RgbImage();
    picture.width = width_;
    picture.height = height_;
    picture.pixels.assign(pixels, pixels + room_);
    return result_;
}

PhotoProcess::Result PhotoProcess::Finish(std::vector<std::uint8_t>& png) {
    assert(form_ == Form::Png);
    if (!Await()) return result_;
    const std::uint64_t size = static_cast<const Answer*>(shared_)->pngBytes;
    if (size == 0 || size > room_) {
        Debug::LogError("render: the photo process answered with a PNG of " + std::to_string(size) + " bytes");
        return result_ = Result::Failed;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(shared_) + sizeof(Answer);
    png.assign(bytes, bytes + size);
    return result_;
}

} // namespace wt
