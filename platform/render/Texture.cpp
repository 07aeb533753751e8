/*
 * Creates a 2D texture in the current OpenGL context, keeping that context's id so that the
 * destructor can tell whether the texture's name still means anything.
 */
#include "Texture.h"

#include "Gl.h"
#include "GlContextId.h"

namespace wt {

Texture::Texture(int width, int height, Format format, const std::uint8_t* pixels)
    : width_(width), height_(height), context_(GlContextId::Current()) {
    gl::GenTextures(1, &id_);
    gl::BindTexture(GL_TEXTURE_2D, id_);
    // Rows come tightly packed, while GL assumes 4-byte row alignment: an RGB row 5 pixels wide
    // has 15 bytes and would be read as 16.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    switch (format) {
    case Format::Rgba:
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        break;
    case Format::Rgb:
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
        break;
    case Format::Coverage: {
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // Sampling yields (1, 1, 1, red), so the shader needs no case for coverage.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        break;
    }
    }
    // GL's default minifying filter expects mipmaps, and only level 0 is uploaded.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    if (GlContextId::IsLive(context_)) gl::DeleteTextures(1, &id_);
}

void Texture::Bind() const { gl::BindTexture(GL_TEXTURE_2D, id_); }

} // namespace wt
