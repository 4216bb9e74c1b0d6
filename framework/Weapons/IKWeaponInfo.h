#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"

namespace Velmora {

class BezierSpline;

/// Where a weapon wants an elbow to point while a hand holds it.
struct IKWeaponsPositionElbow {
    std::string Name;
    engine::IkHint elbow = engine::IkHint::RightElbow;
    Ref<Transform> position;
    float elbowIKWeight = 0;
    float targetValue = 0;
    Ref<Transform> elbowOriginalPosition;
};

/// One hand on a weapon: where it grips, the path it travels while the weapon is drawn or put away, and its weights.
struct IKWeaponsPosition {
    std::string Name;
    Ref<Transform> handTransform;  ///< The character's hand.
    engine::IkGoal limb = engine::IkGoal::RightHand;
    Ref<Transform> position;  ///< Where the hand holds the weapon.
    float HandIKWeight = 0;
    float targetValue = 0;
    float handMovementSpeed = 0;  ///< Metres a second along the path.
    Ref<Transform> waypointFollower;  ///< Moved along the path; the goal follows it.
    List<Ref<Transform>> wayPoints;  ///< In this order when drawing, backwards when putting away.
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand;  ///< The follower while moving, `position` once arrived.
    bool usedToDrawWeapon = false;  ///< This hand grips the weapon to draw it.
    IKWeaponsPositionElbow elbowInfo;
    bool showElbowInfo = false;
    RoutineHandle handMovementCoroutine;  ///< The running path.
    bool handUsedInWeapon = true;  ///< The pass writes this hand's goal, and drawing moves it along its path.
    bool ignoreIKWeight = false;  ///< The weights only ever fade out, never in.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0;
    float lookDirectionSpeed = 0;
    bool useGrabbingHandID = false;
    int grabbingHandID = 0;
};

/// The hands of one weapon held by a dual wielder.
struct dualWeaponInfo {
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< The first holds the weapon.
    bool handsInPosition = false;
    bool deactivateIKIfNotAiming = false;
};

/// How a fire weapon is held through hand IK in third person.
struct IKWeaponInfo {
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< One for each hand.
    bool handsInPosition = false;  ///< Both hands are at their aim pose.
    bool deactivateIKIfNotAiming = false;  ///< Carried without hand IK unless aimed.
    bool useQuickDrawKeepWeapon = false;
    bool usedOnRightHand = false;  ///< The right one of a dual pair.
    bool dualWeaponActive = false;
    bool usingWeaponAsOneHandWield = false;
    bool useDrawKeepWeaponAnimation = false;  ///< An animation moves the weapon instead of the hands.
    dualWeaponInfo rightHandDualWeaopnInfo;
    dualWeaponInfo leftHandDualWeaponInfo;
};

}  // namespace Velmora
