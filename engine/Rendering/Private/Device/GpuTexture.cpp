/*
 * Sends images to the device as textures and sets how they are sampled, multiplying colours by
 * alpha on the way. upload takes a whole image and, if it is smooth, adds the smaller levels; the
 * allocate methods reserve a single level of fixed size, to be drawn into or filled by uploadPart.
 * The helpers that call OpenGL act on whatever texture is bound to the active unit, so bind has to
 * come before them.
 */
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
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is about 100.9 and becomes 101,
        // where plain division would give 100. Alpha 255 leaves a channel as it was.
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
    return bytes;
}

/// One level of a texture: premultiplied bytes, row by row.
struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// The next smaller level, as the device makes it: each pixel is filtered from the middle of its part of `level`,
/// which for even sides is the average of four.
Level halved(const Level& level) {
    // A side of 1 stays 1 while the other goes on shrinking: 8 by 2 is followed by 4 by 1, 2 by 1
    // and 1 by 1.
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
    half.bytes.resize(static_cast<std::size_t>(half.width) * half.height * Image::bytesPerPixel);
    const float stepX = static_cast<float>(level.width) / static_cast<float>(half.width);
    const float stepY = static_cast<float>(level.height) / static_cast<float>(half.height);
    const auto at = [&](int x, int y, int channel) {
        const std::size_t pixel = static_cast<std::size_t>(y) * level.width + x;
        return static_cast<float>(level.bytes[pixel * Image::bytesPerPixel + channel]);
    };
    for (int y = 0; y < half.height; ++y) {
        // Pixel centres lie half a pixel in, hence the 0.5 added and taken away. From height 4 to
        // 2 the step is 2, and row 0 lands at 0.5, midway between rows 0 and 1. From 5 to 2 the
        // step is 2.5 and the rows land at 0.75 and 3.25, so row 2 of the larger level has no part
        // in the result.
        const float fromY =
            std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.0f, static_cast<float>(level.height - 1));
        const int bottom = static_cast<int>(fromY);
        // The last row has no next one, so a level of height 1 blends its only row with itself.
        const int top = std::min(bottom + 1, level.height - 1);
        const float up = fromY - static_cast<float>(bottom);
        for (int x = 0; x < half.width; ++x) {
            const float fromX =
                std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.0f, static_cast<float>(level.width - 1));
            const int left = static_cast<int>(fromX);
            const int right = std::min(left + 1, level.width - 1);
            const float across = fromX - static_cast<float>(left);
            for (int channel = 0; channel < Image::bytesPerPixel; ++channel) {
                const float below =
                    at(left, bottom, channel) + (at(right, bottom, channel) - at(left, bottom, channel)) * across;
                const float above =
                    at(left, top, channel) + (at(right, top, channel) - at(left, top, channel)) * across;
                const std::size_t pixel = static_cast<std::size_t>(y) * half.width + x;
                half.bytes[pixel * Image::bytesPerPixel + channel] =
                    static_cast<std::uint8_t>(std::lround(below + (above - below) * up));
            }
        }
    }
    return half;
}

/// A software rasteriser makes levels by drawing them, and ever after may take a texture that it drew for one that
/// some unfinished drawing still writes: binding it then waits until all drawing so far is done. So there the levels
/// are made here.
void uploadSmallerLevels(Level level) {
    // Goes all the way to 1 by 1, because a texture whose filter uses smaller levels is incomplete
    // until it has the full set.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.bytes.data());
    }
}

}  // namespace

void GpuTexture::upload(const Image& image) {
    bind(Unit::Main);
    Level whole{image.width(), image.height(), premultiplied(image)};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, whole.width, whole.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole.bytes.data());
    const GLint wrap = image.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // These filters read only the full size, so no smaller levels are needed.
    if (!image.smooth) return setSampling(GL_NEAREST, GL_NEAREST, wrap);

    if (GpuContext::isSoftware())
        uploadSmallerLevels(std::move(whole));
    else
        glGenerateMipmap(GL_TEXTURE_2D);
    // A software rasteriser reads from one level instead of blending two, which takes fewer
    // texture reads per pixel.
    setSampling(GpuContext::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
    if (!GpuContext::isSoftware() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
}

void GpuTexture::allocateClear(int width, int height) {
    allocateColor(width, height);
    // New storage has undefined contents until something is written. allocateColor has left the
    // texture bound for this.
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * height * Image::bytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
}

void GpuTexture::uploadPart(const Image& part, int left, int bottom) {
    bind(Unit::Main);
    // The temporary bytes last until the end of this statement, which is enough, since OpenGL has
    // copied them when the call returns.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied(part).data());
}

void GpuTexture::allocateColor(int width, int height) {
    bind(Unit::Main);
    // This storage can never change its size or format, so a texture is allocated once and cannot
    // go through upload afterwards. It has one level, so the filter must not ask for smaller ones.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void GpuTexture::allocateDepth(int width, int height, bool sixteenBits) {
    bind(Unit::Shadow);
    glTexStorage2D(GL_TEXTURE_2D, 1, sixteenBits ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT32F, width, height);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // OpenGL ES 3.0 filters depths linearly only while comparing is on. A shader then gets the
    // outcome of the comparison, not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void GpuTexture::bind(Unit unit) const {
    // The unit stays active and loses the texture it held, so uploading also changes what the next
    // drawing would read from Unit::Main.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name());
}

}  // namespace engine
