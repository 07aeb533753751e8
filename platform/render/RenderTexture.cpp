#include "RenderTexture.h"

#include <algorithm>

#include "FrameTarget.h"

namespace wt {

// Far beyond any photo the game takes; keeps a bad size from asking for gigabytes.
constexpr int kMaxSide = 16384;

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)), depthBits_(depthBits) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::SetGpu(std::unique_ptr<FrameTarget> target) { gpu_ = std::move(target); }

} // namespace wt
