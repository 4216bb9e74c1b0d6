#pragma once

#include "engine/Rendering/Private/Device/GpuObject.h"

namespace engine {

class Image;

/// A texture on the device. Its colours are multiplied by their alpha, so that filtering leaves no dark fringes.
class GpuTexture : public GpuObject {
public:
    /// The texture units, each with its one job.
    enum class Unit { Main, Shadow, Noise, Pattern };

    GpuTexture() : GpuObject(Kind::Texture) {}

    void upload(const Image& image);
    /// Room for a clear picture that `uploadPart` fills in.
    void allocateClear(int width, int height);
    void uploadPart(const Image& part, int left, int bottom);
    /// Room for a picture, or for depths that shaders compare with.
    void allocateColor(int width, int height);
    void allocateDepth(int width, int height, bool sixteenBits = false);
    void bind(Unit unit) const;
};

}  // namespace engine
