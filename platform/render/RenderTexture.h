#pragma once

#include <memory>
#include <optional>

#include "RgbImage.h"

namespace wt {

class FrameTarget;

// A picture a camera draws into instead of the screen: a size and a depth buffer.
// The renderer gives it GPU storage on first use; without a GPU it stays a size.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }

    FrameTarget* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<FrameTarget> target);
    // What a camera last drew, kept here when it was drawn in another process.
    const std::optional<RgbImage>& picture() const { return picture_; }
    void SetPicture(RgbImage picture) { picture_ = std::move(picture); }

private:
    int width_;
    int height_;
    int depthBits_;
    std::unique_ptr<FrameTarget> gpu_;
    std::optional<RgbImage> picture_;
};

} // namespace wt
