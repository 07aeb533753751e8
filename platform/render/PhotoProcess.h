#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>

#include "RgbImage.h"

namespace wt {

// Draws one picture in a short-lived child process forked from this one. The child sees the
// scene as it stands, loads the GL driver, draws, hands the pixels back through shared memory
// and ends, taking the driver (its LLVM and its threads) with it, so a run that takes a photo
// now and then never keeps the driver resident. What the child logs is logged here.
class PhotoProcess {
public:
    // Runs in the child: the picture, or nothing when it cannot draw (having logged why).
    using Drawing = std::function<std::optional<RgbImage>()>;

    enum class Result {
        Drawn,     // the picture is the child's
        NoPicture, // the drawing had none to give
        Failed     // the child could not be started, crashed or hung (logged)
    };

    // The drawing's picture must be width x height.
    static Result Draw(int width, int height, const Drawing& drawing, RgbImage& picture);

    // Starts the drawing in a child process while this one goes on.
    PhotoProcess(int width, int height, const Drawing& drawing);
    // Waits for the child, if Finish has not.
    ~PhotoProcess();
    PhotoProcess(const PhotoProcess&) = delete;
    PhotoProcess& operator=(const PhotoProcess&) = delete;

    // Waits for the child; the picture is set when Drawn. Later calls give the same result.
    Result Finish(RgbImage& picture);

private:
    int width_;
    int height_;
    std::size_t bytes_;
    void* shared_ = nullptr; // the child's answer, then its pixels
    pid_t child_ = -1;
    int doneFd_ = -1; // ends (reads end of file) when the child does
    bool finished_ = false;
    Result result_ = Result::Failed;
};

} // namespace wt
