#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The camera of one character as its movement controller sees it. The answers of this base describe a free
/// third-person camera with no target, no locked camera and no 2.5D plane; the camera rigs override what they have.
class cameraControllerManager : public engine::Component {
public:
    virtual bool isFirstPersonActive() { return false; }
    /// In a 2.5D zone: true pins the character's z to the pivot, false its x.
    virtual bool isMoveInXAxisOn2_5d() { return false; }
    virtual Vec3 getOriginalLockedCameraPivotPosition() { return Vec3::zero; }
    /// True widens the field of view for speed, false returns to the normal one.
    virtual void changeCameraFov(bool) {}
    /// The camera of the current locked zone, whose axes turn the movement axes into a world direction.
    virtual Ref<Transform> getLockedCameraTransform() { return nullptr; }
    virtual void crouch(bool) {}
    virtual void setMainCameraFovStartAndEnd(float, float, float) {}
    /// -1 without a camera of its own.
    virtual float getOriginalCameraFov() { return -1; }
    virtual bool isPlayerLookingAtTarget() { return false; }
    virtual void setShakeCameraState(bool, const std::string&) {}
    /// Seconds of game time at which the player last turned the camera; -1 when never.
    virtual float getLastTimeMoved() { return -1; }
    virtual void setDrivingState(bool) {}
    virtual bool is2_5ViewActive() { return false; }
    virtual bool istargetToLookLocated() { return false; }
    /// Unset clears the parent.
    virtual void setPlayerAndCameraParent(Ref<Transform>) {}
    virtual void stopShakeCamera() {}
    virtual Ref<Transform> getCurrentTargetToLook() { return nullptr; }
    virtual void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool) {}
    virtual void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool) {}
};

}  // namespace Velmora
