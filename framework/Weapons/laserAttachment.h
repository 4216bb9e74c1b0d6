#pragma once

#include "framework/Devices/laser.h"

namespace Velmora {

class IKWeaponSystem;
class laserDotOnScreenSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// The laser sight of a fire weapon: a beam from the weapon to the surface it points at, with a dot there or a dot
/// icon on the screen. While the weapon is held ready the beam turns to what the camera looks at, so that beam and
/// crosshair agree; when the camera and the beam disagree about what they hit, it returns to the weapon's forward.
class laserAttachment : public laser {
public:
    // Settings
    LayerMask layer;  ///< What every laser and camera ray hits.
    bool laserEnabled = true;
    float laserRotationSpeed = 20;  ///< Fraction per second of the turn toward the target rotation.
    bool alwaysLookInCameraDirection = false;  ///< Keep aiming at the camera's target during recoil too.
    bool useLaserDot = false;
    bool useLaserDotIconOnScreen = false;  ///< The dot as a screen icon instead of the dot object.
    bool sendMessageOnContact = false;
    CallbackList<> contantFunctions;  ///< Raised whenever the beam starts hitting another object.
    float hitPointOffset = 0;  ///< Shift of the hit point along `offsetReference`'s up axis.
    Ref<Transform> offsetReference;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager;
    Ref<IKWeaponSystem> IkWeaponManager;
    Ref<Transform> mainCameraTransform;  ///< Taken from the character at first use.
    Ref<SceneObject> laserDot;
    Ref<laserDotOnScreenSystem> mainLaserDotOnScreenSystem;

    // Run-time state
    float rayDistance = engine::infinity;
    bool laserCanBeUsed = false;
    bool sameObjectFound = false;
    bool hittingSurface = false;
    bool laserDotActive = false;
    Vec3 hitPointPosition;
    Vec3 currentHitNormal;
    Quat targetRotation = Quat::identity;
    Vec3 direction;
    Vec3 hitPointCameraDirection;
    Vec3 currentForwardDirection;
    Vec3 currentTransformPosition;
    Vec3 currentCameraPosition;
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    Ref<SceneObject> lastObjectDetected;
    bool useForwardDirectionOnLaserAttachments = false;  ///< Copied from the weapon manager every frame.
    bool firstPersonActive = false;  ///< The first-person carrying state last seen by the dot.
    bool firstPersonViewFirstCheck = false;  ///< The dot was placed since the laser was switched on.
    bool componentsInitialized = false;

    void setLaserEnabledState(bool state);

protected:
    void onUpdate() override;

private:
    bool readyToAim();
    void turnTowardRest();
    void showDot(bool shown);
    void placeDot();
};

}  // namespace Velmora
