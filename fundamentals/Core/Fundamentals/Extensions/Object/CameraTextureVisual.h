#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Renderer;
class RenderTexture;
}  // namespace engine

namespace Fundamentals {

/// Shows what the camera on its object sees on another renderer's surface, like a monitor.
class CameraTextureVisual : public engine::Component {
public:
    Ref<engine::Renderer> Renderer;  ///< The surface.
    Vec2 Resolution{256, 256};  ///< Pixels; each cut to a whole number.

protected:
    void onStart() override;

private:
    Shared<engine::RenderTexture> picture;
};

}  // namespace Fundamentals
