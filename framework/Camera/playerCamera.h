#pragma once

#include "framework/Player/cameraControllerManager.h"

namespace Velmora {

/// The camera rig of a character.
class playerCamera : public cameraControllerManager {
public:
    Ref<engine::Camera> mainCamera;  ///< The rig's engine camera; the scene's main camera when left unset.
    List<Ref<engine::Camera>> cameraList;  ///< Each gets the player's viewport in split screen.
    Vec2 lookAngle;  ///< Yaw and pitch in degrees.
    Ref<Transform> pivotCameraTransform;  ///< Turns with the pitch.
    bool changeCameraViewEnabled = false;  ///< The input that switches between first and third person is allowed.
    std::string defaultThirdPersonStateName;  ///< The state used when returning to third person.
    std::string defaultFirstPersonStateName;  ///< The state used when returning to first person.
    bool useLookTargetIcon = false;
    bool lookAtTargetEnabled = false;
    float maxDistanceToFindTarget = 0;  ///< Metres.
    float lookAtTargetSpeed = 0;

    Ref<engine::Camera> getMainCamera();
    bool isFirstPersonActive() override;
    /// First person with true, third with false; nothing when already there.
    void changeCameraToThirdOrFirstView(bool state);
    void setCameraState(const std::string& stateName);
    void resetCameraRotation();
    void setOriginalUseLookTargetIconValue();
    void setZoom(bool state);
    void setZoomStateDuration(bool currentState, float duration, bool nextState);
    void setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook);
    void setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState);
    void setOriginalmaxDistanceToFindTargetValue();
    /// Switches the audio listener on the main camera, when it has one.
    void enableOrDisableCameraAudioListener(bool state);
    /// Where the camera of the character controlled before was, for the camera's own transition.
    void setPreviousCharacterControl(Ref<SceneObject> character, Vec3 cameraPosition, Quat cameraRotation,
                                     bool firstPersonActive);
    bool isPlayerLookingAtTarget();
    Ref<Transform> getCurrentTargetToLook();
    /// With false, ends the lock on a target.
    void checkIfPlayerIsLookingAtDeadTarget(bool state);
    void checkEventOnLockOnEnd();
    void setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor);
    /// An empty or missing list clears them.
    void setMultipleTargetsToFollowList(const List<Ref<Transform>>* targets, bool creatingCharactersOnEditor);
    Ref<Transform> hipsTransform;  ///< Followed while the character lies as a ragdoll.
    /// The camera of a character that dies (true) or stands again, following the hips with `followHips`.
    void death(bool state, bool followHips);
    void setLastTimeMoved();
};

}  // namespace Velmora
