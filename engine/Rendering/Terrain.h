#pragma once

#include "engine/Rendering/Renderer.h"

namespace engine {

class TerrainData;

/// Draws a height field with its blended layers, centred on the object. Far parts are coarser.
class Terrain : public Renderer {
public:
    Shared<TerrainData> data;
    float tolerance = 0.005f;  ///< Metres that a coarser grid may be off, for each metre from the camera.
    float colorsPerMetre = 4;  ///< How finely the layers are painted.
    float grain =
        0.025f;  ///< How much each dab of that paint may be lighter or darker, so that ground shows its motion.
    bool faceted = true;  ///< Lights each triangle evenly, like the low-poly models on it.

    Terrain();
    ~Terrain() override;

    /// The height of the ground in the world, below or above `point`.
    float heightAt(Vec3 point) const;

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

private:
    struct Patches;

    std::unique_ptr<Patches> patches;
};

}  // namespace engine
