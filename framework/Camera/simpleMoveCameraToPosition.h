#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Takes a player's main camera out of its rig and glides it onto a marker in the level (a screen to look at, the
/// viewpoint of a device or a puzzle), and later puts it back into the rig. The marker's transform is the final view.
/// Driven by a device's use and stop callbacks, with the using character passed in.
class simpleMoveCameraToPosition : public engine::Component {
public:
    bool cameraMovementActive = true;  ///< Re-parent and move the camera at all.
    bool smoothCameraMovement = true;  ///< Ease instead of jumping.
    bool useFixedLerpMovement = true;  ///< Ease at a fixed rate rather than for a time set by the distance.
    float fixedLerpMovementSpeed = 2;  ///< Per second.
    float cameraMovementSpeedThirdPerson = 1;  ///< Metres per second.
    float cameraMovementSpeedFirstPerson = 0.2f;  ///< Metres per second.
    bool movingCamera = false;
    bool moveCameraActive = false;  ///< The state last asked for.
    Ref<SceneObject> cameraPosition;  ///< The marker; this object when unset.
    Ref<engine::Camera> mainCamera;
    Ref<SceneObject> currentPlayer;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> cameraParentTransform;  ///< The camera's parent in the rig, while it is away.
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation;
    RoutineHandle cameraState;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    void setCurrentPlayer(Ref<SceneObject> player);
    /// True moves the camera to the marker, false back into the rig.
    void moveCamera(bool state);
    /// Stops a running ease where it is.
    void stopMovement();

private:
    Routine easeCamera();
};

}  // namespace Velmora
