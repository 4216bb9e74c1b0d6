#pragma once

#include "engine/Rendering/Camera.h"
#include "framework/Framework.h"

namespace engine {
class RenderTexture;
}

namespace Velmora {

/// One full-screen image effect of a `cameraEffectSystem`: a pass that the picture goes through on its way to the
/// screen. The base does nothing.
class cameraEffect : public engine::Component {
public:
    bool useRenderEffect = true;

    /// Copies `source` onto `destination` through the effect, as `camera` sees it.
    virtual void renderEffect(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                              Ref<engine::Camera> camera);
    /// The pass as the camera applies it to its own picture each frame.
    virtual engine::ScreenEffect screenEffect(Ref<engine::Camera> camera);

protected:
    /// What the effects derived from this one do in `renderEffect`.
    void copyThroughScreenEffect(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                                 Ref<engine::Camera> camera);
};

}  // namespace Velmora
