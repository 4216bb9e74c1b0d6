#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Keeps an object just in front of the player's eyes, turning towards the point that is aimed at.
class ActivatorAimCamera : public engine::Component {
public:
    Ref<SceneObject> aimCameraObj;
    float speedLerpRotate = 6;  ///< Higher turns faster.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<PlayerBehaviour> playerBehaviour;
};

}  // namespace Brackwater
