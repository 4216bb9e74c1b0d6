/*
 * Keeps a requested size and gets its framebuffer through `framebuffer()` when it is needed, so
 * that setting a size does no work on the device.
 */
#include "engine/Rendering/RenderTexture.h"

#include "engine/Assets/Image.h"
#include "engine/Rendering/Private/Device/Framebuffer.h"

namespace engine {

RenderTexture::RenderTexture() = default;

RenderTexture::RenderTexture(int width, int height) {
    setWidth(width);
    setHeight(height);
}

RenderTexture::~RenderTexture() = default;

// Zero and negative sizes become 1.
void RenderTexture::setWidth(int width) {
    columns = clampInt(width, 1, Image::largestSide);
}

void RenderTexture::setHeight(int height) {
    rows = clampInt(height, 1, Image::largestSide);
}

// Without a buffer it returns a new image of the requested size, and creates no framebuffer just
// to read it.
Shared<Image> RenderTexture::image() const {
    return buffer ? framebuffer().read() : makeShared<Image>(columns, rows);
}

const GpuTexture& RenderTexture::onDevice() const {
    return framebuffer().texture();
}

Framebuffer& RenderTexture::framebuffer() const {
    return Framebuffer::ensure(buffer, columns, rows, Framebuffer::Layout::Color);
}

}  // namespace engine
