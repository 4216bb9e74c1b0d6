#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The camera rig of a character.
class playerCamera : public engine::Component {
public:
    Ref<engine::Camera> mainCamera;  ///< The rig's engine camera; the scene's main camera when left unset.
    bool changeCameraViewEnabled = false;  ///< The input that switches between first and third person is allowed.
    std::string defaultThirdPersonStateName;  ///< The state used when returning to third person.
    bool useLookTargetIcon = false;
    bool lookAtTargetEnabled = false;
    float maxDistanceToFindTarget = 0;  ///< Metres.
    float lookAtTargetSpeed = 0;

    Ref<engine::Camera> getMainCamera();
    bool isFirstPersonActive();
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
};

}  // namespace Velmora
