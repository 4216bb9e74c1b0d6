#pragma once

#include "engine/Rendering/Texture.h"

namespace engine {

class Framebuffer;

/// A texture that a camera draws into. It is clear until then.
class RenderTexture : public Texture {
public:
    RenderTexture();
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    int width() const override { return columns; }
    int height() const override { return rows; }
    /// A change of size drops the picture.
    void setWidth(int width);
    void setHeight(int height);

    /// Reads the picture back into a new image.
    Shared<Image> image() const override;

    const GpuTexture& onDevice() const override;
    Framebuffer& framebuffer() const;

private:
    int columns = 256;
    int rows = 256;
    mutable std::unique_ptr<Framebuffer> buffer;
};

}  // namespace engine
