#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Takes renderers out of the picture while the camera is too close to them, by moving them to a layer that it skips.
class RenderOffViewCamera : public engine::Component {
public:
    int layerOnView = 2;
    int layerOffView = 29;
    float distanceOffView = 2;  ///< Metres between the camera and the target.
    Ref<Transform> targetTransform;
    Ref<Transform> cameraTransform;
    List<Ref<engine::Renderer>> renderers;

    /// Makes the same switch from outside, until the next frame decides anew.
    void ActiveRenderer(bool isActive);

protected:
    void onUpdate() override;

private:
    void moveToLayer(int layer);

    bool isOn = true;  ///< The renderers may be hidden.
    float dist = 0;
};

}  // namespace Brackwater
