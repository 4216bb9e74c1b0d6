#pragma once

#include "engine/Rendering/Texture.h"

namespace engine {

/// A texture that is filled in piece by piece, like an atlas. Only new pieces go to the device, and it has no smaller
/// copies of itself, so it should be shown at about its own size.
class PatchedTexture : public Texture {
public:
    /// Clear at first.
    PatchedTexture(int width, int height);
    ~PatchedTexture() override;

    /// Puts `piece` with its lower left corner at that pixel. Throws unless it fits.
    void write(int left, int bottom, Image piece);

    int width() const override { return columns; }
    int height() const override { return rows; }
    /// Puts the pieces together in a new image.
    Shared<Image> image() const override;
    const GpuTexture& onDevice() const override;

private:
    struct Pieces;

    int columns = 0;
    int rows = 0;
    std::unique_ptr<Pieces> pieces;
};

}  // namespace engine
