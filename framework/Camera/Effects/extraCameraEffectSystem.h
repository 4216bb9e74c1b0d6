#pragma once

#include "engine/Rendering/Camera.h"
#include "framework/Framework.h"

namespace Velmora {

class cameraEffectSystem;

/// Lets another camera show the current effect of the player's `cameraEffectSystem`.
class extraCameraEffectSystem : public engine::Component {
public:
    Ref<cameraEffectSystem> maincameraEffectSystem;
    Ref<engine::Camera> mainCamera;  ///< The camera that shares the effect.

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    engine::ScreenEffect cameraOwnEffect;
    bool effectShown = false;
};

}  // namespace Velmora
