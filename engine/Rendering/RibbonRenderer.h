#pragma once

#include "engine/Rendering/Renderer.h"

namespace engine {

/// What lines and trails have in common: an unlit band that faces the camera. It needs no material.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f;  ///< Metres.
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    float glow = 0;  ///< 0 covers what lies behind, 1 adds its light to it.
    bool soft = true;  ///< Fades out towards its edges.

    /// Each sets both ends.
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color color) { startColor = endColor = color; }

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

protected:
    /// From the start to the end, in the world.
    virtual std::vector<Vec3> path() const = 0;
};

}  // namespace engine
