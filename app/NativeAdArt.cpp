#include "NativeAdArt.h"

#include <cmath>

#include "render/RgbImage.h"
#include "render/Sprites.h"
#include "services/SandboxNativeAds.h"

namespace wt {
namespace {

void Put(RgbImage& image, int x, int y, float r, float g, float b) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
    image.pixels[i] = static_cast<std::uint8_t>(r * 255);
    image.pixels[i + 1] = static_cast<std::uint8_t>(g * 255);
    image.pixels[i + 2] = static_cast<std::uint8_t>(b * 255);
}

// An orange sun with a white rim on deep green: a logo that reads at any size.
RgbImage Icon() {
    constexpr int kSize = 64;
    RgbImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            if (d < 0.62f)
                Put(image, x, y, 1.0f, 0.55f, 0.1f);
            else if (d < 0.75f)
                Put(image, x, y, 1, 1, 1);
            else
                Put(image, x, y, 0.1f, 0.35f, 0.2f);
        }
    return image;
}

// A sunset over the savannah: sky fading into orange above a dark hill line.
RgbImage Picture() {
    constexpr int kWidth = 128, kHeight = 64;
    RgbImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float t = static_cast<float>(y) / kHeight;
            const float hill = kHeight * (0.72f + 0.08f * std::sin(x * 0.07f));
            if (y > hill)
                Put(image, x, y, 0.25f, 0.18f, 0.08f);
            else
                Put(image, x, y, 0.3f + 0.7f * t, 0.45f + 0.1f * t, 0.8f - 0.6f * t);
        }
    return image;
}

} // namespace

void NativeAdArt::Paint() {
    Sprites::Add(SandboxNativeAds::kIconSprite, Icon());
    Sprites::Add(SandboxNativeAds::kPictureSprite, Picture());
}

} // namespace wt
