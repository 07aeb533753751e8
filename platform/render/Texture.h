#pragma once

#include <cstdint>

namespace wt {

// A 2D OpenGL texture. Glyph atlases are single-channel and read as white with that
// channel as coverage, so one shader draws glyphs, pictures and plain colour alike.
class Texture {
public:
    enum class Format { Rgba, Rgb, Coverage };

    Texture(int width, int height, Format format, const std::uint8_t* pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void Bind() const;

private:
    int width_;
    int height_;
    unsigned id_ = 0;
    std::uint64_t context_;
};

} // namespace wt
