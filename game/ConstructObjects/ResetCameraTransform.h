#pragma once

#include "game/Game.h"

namespace Quillmark {

class ConstructCamera;

/// Hands the main camera from the third-person rig to the free camera and back. Place it among the construct objects.
class ResetCameraTransform : public engine::Component {
public:
    Ref<ConstructCamera> constructCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> cameraRigTransform;  ///< Carries the yaw.
    Ref<Transform> cameraRigPivotTransform;  ///< Carries the pitch.

    void OnResetCameraTransform();

protected:
    void onEnable() override;
    void onDisable() override { OnResetCameraTransform(); }
};

}  // namespace Quillmark
