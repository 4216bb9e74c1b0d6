#pragma once

#include "framework/Weapons/weaponRotationPointInfo.h"

namespace Velmora {

/// Bends a character's spine and chest toward what it aims at, while it aims a weapon, a power or a bow, so that the
/// upper body follows the camera and the legs keep their animation. The bend is worked out each physics step and laid
/// on top of the animated pose after the animation. Place it on the character; set its spine, chest and aim target.
class upperBodyRotationSystem : public engine::Component {
public:
    bool shakeUpperBodyEnabled = true;
    Vec3 headLookVector{0, 0, 1};  ///< The character's forward in its own space.
    Vec3 headUpVector{0, 1, 0};
    float horizontalThresholdAngleDifference = 5;  ///< Dead zone, degrees.
    float verticalThresholdAngleDifference = 5;
    float horizontalBendingMultiplier = 1;  ///< Share of the angle beyond the dead zone; negative bends the other way.
    float verticalBendingMultiplier = 1;
    float horizontalMaxAngleDifference = 90;  ///< The most that the target may stay ahead of the bend, degrees.
    float verticalMaxAngleDifference = 90;
    float maxBendingAngle = 90;  ///< Limit of each bend angle, degrees; fades in and out when switched.
    float horizontalResponsiveness = 10;
    float verticalResponsiveness = 10;
    float upperBodyRotationSpeed = 5;  ///< Smoothing of the final rotation; 0 or less: none.
    float rotationSpeed = 5;  ///< Rate of the switching blend.
    bool chestRotationEnabled = true;
    bool spineRotationEnabled = true;
    bool extraHorizontalRotationEnabled = true;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    Vec3 chestUpVector{0, 0, 1};  ///< Axis of the extra chest rotation, in the chest's local Euler angles.
    Ref<Transform> spineTransform;
    Ref<Transform> chestTransform;

    bool followFullRotationPointDirection = false;
    Vec3 followFullRotationPointMultipliers{1, 1, 1};
    bool useFollowFullRotationClamp = false;
    Vec2 followFullRotationClampX;  ///< x bounds angles above 180 degrees, y those up to 180.
    Vec2 followFullRotationClampY;
    Vec2 followFullRotationClampZ;

    bool IKUpperBodyActive = false;
    float currentExtraRotation = 0;  ///< Degrees of sideways chest turn for weapon poses.
    bool usingWeaponRotationPoint = false;
    bool usingTemporalObjectToFollow = false;
    Ref<Transform> temporalObjectToFollow;
    Ref<Transform> objectToFollow;  ///< The normal aim target.
    Ref<Transform> weaponRotationPointToFollow;  ///< The weapon's rotation point copies its pitch.
    Ref<playerController> playerControllerManager;
    bool usingDualWeapon = false;

    Ref<Transform> currentWeaponRotationPoint;
    float currentRotation = 0;
    float rotationXValue = 0;
    weaponRotationPointInfo rotationPointInfo;
    int currentRotationDirection = 1;
    Ref<Transform> currentRightWeaponRotationPoint;
    Ref<Transform> currentLeftWeaponRotationPoint;
    weaponRotationPointInfo rightRotationPointInfo;
    weaponRotationPointInfo leftRotationPointInfo;
    int currentRightRotationDirection = 1;
    int currentLeftRotationDirection = 1;

    /// true switches the bend on at once; both fade the bend limit toward the state.
    void enableOrDisableIKUpperBody(bool value);
    bool isIKUpperBodyActive() const { return IKUpperBodyActive; }
    void setCurrentBodyRotation(float bodyRotation);
    /// A shot's kick of the extra chest rotation: out by the angle and back, at that speed.
    void checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue);
    void stopShakeUpperBodyRotation();
    void setCurrentWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                       const weaponRotationPointInfo& newRotationPointInfo, int newRotationDirection);
    void setCurrentRightWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                            const weaponRotationPointInfo& newRotationPointInfo,
                                            int newRotationDirection);
    void setCurrentLeftWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                           const weaponRotationPointInfo& newRotationPointInfo,
                                           int newRotationDirection);
    void setUsingWeaponRotationPointState(bool state) { usingWeaponRotationPoint = state; }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    /// Aims at this object instead of the normal target; empty goes back to it.
    void setTemporalObjectToFollow(Ref<Transform> newObject);
    void setHorizontalBendingMultiplierValue(float newValue) { horizontalBendingMultiplier = newValue; }
    void setVerticalBendingMultiplierValue(float newValue) { verticalBendingMultiplier = newValue; }
    void setHorizontalMaxAngleDifference(float newValue) { horizontalMaxAngleDifference = newValue; }
    void setVerticalMaxAngleDifference(float newValue) { verticalMaxAngleDifference = newValue; }
    void setOriginalHorizontalBendingMultiplier() { horizontalBendingMultiplier = originalHorizontalBendingMultiplier; }
    void setOriginalVerticalBendingMultiplier() { verticalBendingMultiplier = originalVerticalBendingMultiplier; }
    void setOriginalHorizontalMaxAngleDifference() {
        horizontalMaxAngleDifference = originalHorizontalMaxAngleDifference;
    }
    void setOriginalVerticalMaxAngleDifference() { verticalMaxAngleDifference = originalVerticalMaxAngleDifference; }
    void setFollowFullRotationPointDirectionState(bool state) { followFullRotationPointDirection = state; }
    void setUseFollowFullRotationClampState(bool state) { useFollowFullRotationClamp = state; }
    void setExtraHorizontalRotationEnabledState(bool state) { extraHorizontalRotationEnabled = state; }
    void setNewFollowFullRotationClampX(Vec2 value) { followFullRotationClampX = value; }
    void setNewFollowFullRotationClampY(Vec2 value) { followFullRotationClampY = value; }
    void setNewFollowFullRotationClampZ(Vec2 value) { followFullRotationClampZ = value; }
    void setNewChestUpVectorValue(Vec3 newValue);
    /// Scene setup only.
    void updateComponent() {}

    /// Signed degrees from `dirA` to `dirB` around `axis`, both flattened onto the plane of the axis.
    static float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;

private:
    void bendTowardTarget();
    float shapeAngle(float angle, float threshold, float multiplier, float maxDifference) const;
    void updateWeaponRotationPoint();
    void followAimPitch(Transform& point, const weaponRotationPointInfo& info, int direction);
    void updateFullRotationPoint(Transform& rotationPointToFollow, Transform& currentRotationPoint,
                                 float rotationPointSpeed);
    Routine changeExtraRotationTo(bool active);
    Routine shakeExtraRotation(float extraAngleValue, float speedValue);

    Quat chestRotation;
    Quat spineRotation;
    float angleH = 0;
    float angleV = 0;
    Vec3 dirUp;
    Vec3 referenceLookDir;
    Vec3 referenceUpDir;
    float originalAngleDifference = 0;
    RoutineHandle changeExtraRotation;
    float auxCurrentExtraRotation = 0;  ///< Where the extra rotation rests between shakes.
    RoutineHandle shakeRoutine;
    Quat parentRot;
    Quat parentRotInv;
    Quat finalLookRotation;
    bool isPlayerDead = false;
    bool weaponRotationPointToFollowLocated = false;
    float originalHorizontalBendingMultiplier = 0;
    float originalVerticalBendingMultiplier = 0;
    float originalHorizontalMaxAngleDifference = 0;
    float originalVerticalMaxAngleDifference = 0;
};

}  // namespace Velmora
