#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

class Image;
class GpuTexture;

/// A picture to draw with; it follows the edits of its image. Content names a PNG file.
/// Texture coordinates start at the lower left.
class Texture : public Asset {
public:
    /// One white pixel.
    Texture();
    explicit Texture(Shared<Image> image);
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// One white pixel, shared by everybody.
    static Shared<Texture> white();

    virtual int width() const;
    virtual int height() const;
    Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    virtual Shared<Image> image() const { return pixels; }

    /// Its twin on the graphics device, brought up to date.
    virtual const GpuTexture& onDevice() const;

private:
    struct Upload;

    Shared<Image> pixels;
    mutable std::unique_ptr<Upload> upload;
};

}  // namespace engine
