/*
 * Sets up a framebuffer with the attachments that its layout needs, and copies its colours to
 * another buffer or into an Image. Colours or depths go to a texture that can be sampled later,
 * except that multisampled colours go to a renderbuffer and have to pass through resolveInto
 * first. read takes the colours as multiplied by their alpha and divides them again.
 */
#include "engine/Rendering/Private/Device/Framebuffer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Assets/Image.h"

namespace engine {
namespace {

// Rounds down: a channel of 100 at alpha 128 becomes 100 * 255 / 128 = 199. Alpha 0 is skipped
// because nothing can be divided by it, and 255 because it would change nothing. A channel above
// its alpha, such as 200 at alpha 100, would give 510 and is held at 255.
void divideByAlpha(std::span<std::uint8_t> bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Image::bytesPerPixel) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>(std::min(255, bytes[channel] * 255 / alpha));
    }
}

}  // namespace

Framebuffer::Framebuffer(int width, int height, Layout layout, int samples)
    : columns(width), rows(height), layout(layout), samples(samples) {
    if (layout == Layout::Multisampled) {
        int most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // attachStorage reads the member, which the parameter hides here, so the capped count must
        // be stored before any storage is made. With a device limit of 4, asking for 16 gives 4
        // and asking for 0 gives 1.
        this->samples = std::clamp(samples, 1, std::max(1, most));
    }
    bind();
    if (layout == Layout::Depth) {
        contents.allocateDepth(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, contents.name(), 0);
    } else if (layout == Layout::Multisampled) {
        attachStorage(colorStorage, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        contents.allocateColor(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, contents.name(), 0);
    }
    if (layout == Layout::ColorAndDepth || layout == Layout::Multisampled)
        attachStorage(depthStorage, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(fmt::format("The graphics device cannot draw a picture of {} by {} pixels", width, height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::attachStorage(std::optional<GpuObject>& storage, unsigned attachment, unsigned format) const {
    storage.emplace(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage->name());
    // Zero samples means plain storage. Colour and depth get the same count, since a framebuffer
    // with differing counts is not complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, layout == Layout::Multisampled ? samples : 0, format, columns,
                                     rows);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage->name());
}

Framebuffer& Framebuffer::ensure(std::unique_ptr<Framebuffer>& buffer, int width, int height, Layout layout,
                                 int samples) {
    // Compares the count that was asked for, not the capped one: if 8 were asked for and 4 given,
    // comparing with 4 would make a new buffer on every call.
    const bool fits = buffer && buffer->object.isUsable() && buffer->columns == width && buffer->rows == height &&
                      buffer->layout == layout && (layout != Layout::Multisampled || buffer->asked == samples);
    if (!fits) {
        buffer = std::make_unique<Framebuffer>(width, height, layout, samples);
        buffer->asked = samples;
    }
    return *buffer;
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name());
    glViewport(0, 0, columns, rows);
}

void Framebuffer::resolveInto(const Framebuffer& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name());
    // With a multisampled source, OpenGL ES wants both rectangles to be the same. Afterwards
    // `other` stays bound for drawing, but the viewport is not set to it.
    glBlitFramebuffer(0, 0, columns, rows, 0, 0, columns, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Shared<Image> Framebuffer::read() const {
    Shared<Image> image = makeShared<Image>(columns, rows);
    const std::span<std::uint8_t> bytes = image->editBytes();
    bind();
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    divideByAlpha(bytes);
    return image;
}

}  // namespace engine
