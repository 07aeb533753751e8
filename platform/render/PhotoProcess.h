#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

    // What the child hands back: the picture's pixels, or the PNG file of it, which it then
    // encodes itself so that a photo kept as a file costs this process no encoding and no copy
    // of its pixels.
    enum class Form { Pixels, Png };

    // The drawing's picture must be width x height.
    static Result Draw(int width, int height, const Drawing& drawing, RgbImage& picture);

    // Starts the drawing in a child process while this one goes on.
    PhotoProcess(int width, int height, const Drawing& drawing, Form form = Form::Pixels);
    // Waits for the child, if Finish has not.
    ~PhotoProcess();
    PhotoProcess(const PhotoProcess&) = delete;
    PhotoProcess& operator=(const PhotoProcess&) = delete;

    // Waits for the child; the picture (Form::Pixels) or its PNG bytes (Form::Png) are set when
    // Drawn. Later calls give the same result and set nothing.
    Result Finish(RgbImage& picture);
    Result Finish(std::vector<std::uint8_t>& png);

private:
    // Waits for the child and relogs its lines: the answer's pixels or PNG are there when Drawn.
    bool Await();

    int width_;
    int height_;
    Form form_;
    std::size_t room_; // for the pixels or the PNG
    std::size_t bytes_;
    void* shared_ = nullptr; // the child's answer, then its pixels or PNG
    pid_t child_ = -1;
    int doneFd_ = -1; // ends (reads end of file) when the child does
    bool finished_ = false;
    Result result_ = Result::Failed;
};

} // namespace wt
