#include "engine/Rendering/Private/Device/GpuTexture.h"

#include <epoxy/gl.h>

#include "engine/Assets/Image.h"
#include "engine/Rendering/Private/Device/GpuContext.h"

namespace engine {
namespace {

void setSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::vector<std::uint8_t> premultiplied(const Image& image) {
    std::vector<std::uint8_t> bytes(image.bytes().begin(), image.bytes().end());
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Image::bytesPerPixel) {
        const int alpha = bytes[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
    return bytes;
}

}  // namespace

void GpuTexture::upload(const Image& image) {
    bind(Unit::Main);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied(image).data());
    const GLint wrap = image.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (!image.smooth) return setSampling(GL_NEAREST, GL_NEAREST, wrap);

    glGenerateMipmap(GL_TEXTURE_2D);
    setSampling(GpuContext::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
    if (!GpuContext::isSoftware() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
}

void GpuTexture::allocateClear(int width, int height) {
    allocateColor(width, height);
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * height * Image::bytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
}

void GpuTexture::uploadPart(const Image& part, int left, int bottom) {
    bind(Unit::Main);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied(part).data());
}

void GpuTexture::allocateColor(int width, int height) {
    bind(Unit::Main);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void GpuTexture::allocateDepth(int width, int height) {
    bind(Unit::Shadow);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, width, height);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void GpuTexture::bind(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name());
}

}  // namespace engine
