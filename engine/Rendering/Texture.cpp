/*
 * Pairs an image with its twin on the graphics device, which is made on first use and uploaded
 * again whenever the version of the image has changed.
 */
#include "engine/Rendering/Texture.h"

#include "engine/Assets/Image.h"
#include "engine/Rendering/Private/Device/GpuTexture.h"

namespace engine {

struct Texture::Upload {
    GpuTexture texture;
    std::optional<std::uint32_t> version;
};

Texture::Texture() : Texture(makeShared<Image>(1, 1, Color::white)) {}

Texture::Texture(Shared<Image> image) : pixels(std::move(image)) {}

Texture::~Texture() = default;

Shared<Texture> Texture::white() {
    static const Shared<Texture> texture = makeShared<Texture>();
    return texture;
}

int Texture::width() const {
    return pixels->width();
}

int Texture::height() const {
    return pixels->height();
}

const GpuTexture& Texture::onDevice() const {
    // A fresh `Upload` has no version, so replacing an unusable texture also forces the pixels to
    // be sent again.
    if (!upload || !upload->texture.isUsable()) upload = std::make_unique<Upload>();
    if (upload->version != pixels->version()) {
        upload->texture.upload(*pixels);
        upload->version = pixels->version();
    }
    return upload->texture;
}

}  // namespace engine
