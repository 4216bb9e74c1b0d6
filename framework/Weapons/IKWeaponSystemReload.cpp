/*
 * Runs the first-person reload as a routine in `weaponMovement` and passes reload, shot and
 * movement states to the weapon animator. The routine first brings the weapon to a starting pose.
 * It then either follows a spline and ends the reload itself, or leaves the rest to the animator,
 * whose completion hook ends it. `reloadingWeapon`, `moving` and `reloadAnimatorActive` carry the
 * state between the routine and the hooks, so each path has to clear what it set.
 */
#include "engine/Scene/Scene.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAnimatorSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The weapon has reached a reload pose this close (metres, degrees), or a second after its time.
constexpr float reloadDistanceReached = 0.01f;
constexpr float reloadAngleReached = 0.2f;
constexpr float reloadExtraTime = 1;

}  // namespace

void IKWeaponSystem::reloadWeaponFirstPerson() {
    if (!firstPersonWeaponInfo->useReloadMovement) return;
    // Aiming ends before the reload takes `weaponMovement`. If leaving the aim starts a motion in
    // that slot, the reload replaces it and not the other way round.
    if (aiming) {
        weaponsManager->aimCurrentWeapon(false);
        weaponsManager->aimModeInputPressed = false;
    }
    stopWeaponMovement();
    restart(weaponMovement, reloadMotion());
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
}

// A reload counts from either side: the motion in this class, or an animated reload tracked by the
// weapon system.
bool IKWeaponSystem::isReloadingWeapon() {
    return reloadingWeapon || weaponSystemManager->reloadingWithAnimationActive;
}

Routine IKWeaponSystem::reloadMotion() {
    // A motion that starts in `weaponMovement` ends this one; the reload then no longer holds aiming and switching.
    const int thisMotion = ++reloadMotionCount;
    bool finished = false;
    // The routine may be ended after its component is gone, so it holds the component by a `Ref`.
    struct EndedEarly {
        Ref<IKWeaponSystem> owner;
        const int motion;
        const bool& finished;
        // Runs when the routine's frame is destroyed, whether it finished or was replaced. The
        // count protects a newer reload: if motion 1 is destroyed after motion 2 has started, 2
        // does not equal 1 and the flag stays set. A reload run by the animator is also left
        // alone. The reference to `finished` is still valid here, because that local was declared
        // earlier and is destroyed later.
        ~EndedEarly() {
            IKWeaponSystem* const handling = owner.get();
            if (handling && !finished && handling->reloadMotionCount == motion && !handling->reloadAnimatorActive)
                handling->reloadingWeapon = false;
        }
    } endedEarly{Ref(*this), thisMotion, finished};

    moving = true;
    reloadingWeapon = true;
    // Has to come before the starting pose is chosen, since it sets `reloadAnimatorActive`, which
    // that choice reads.
    if (useWeaponAnimatorFirstPerson) checkReloadAnimatorState(true);

    IKWeaponInfo& record = *firstPersonWeaponInfo;
    const bool dual = isUsingDualWeapon();
    const dualWeaponInfo& dualRecord = dualRecordOf(record);
    spline = dual ? dualRecord.reloadSpline : record.reloadSpline;
    bezierDuration = dual ? dualRecord.reloadDuration : record.reloadDuration;
    lookDirectionSpeed = dual ? dualRecord.reloadLookDirectionSpeed : record.reloadLookDirectionSpeed;

    Transform& weapon = *weaponTransform;
    currentReloadPosition = poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
    if (reloadAnimatorActive && mainWeaponAnimatorSystem->useReloadPosition)
        currentReloadPosition = mainWeaponAnimatorSystem->reloadPosition;
    const Transform& target = *currentReloadPosition;
    // The move takes as many seconds as it has metres to go.
    const float duration = distance(weapon.position(), target.position());
    // The distance above is measured in world space, but the move copies local values, so the
    // weapon and the target pose need the same parent space to meet.
    const Vec3 targetPosition = target.localPosition();
    const Quat targetRotation = target.localRotation();

    // Also keeps a near-zero duration out of the division below.
    if (duration > reloadDistanceReached) {
        float t = 0;
        float timer = 0;
        while (true) {
            const float frameTime = Time::delta();
            t += frameTime / duration;
            // Each frame blends from the current pose, not from the first one, with a growing `t`,
            // so the weapon closes in faster than a straight blend would.
            weapon.setLocalPose(slerp(weapon.localPosition(), targetPosition, t),
                                slerp(weapon.localRotation(), targetRotation, t));
            timer += frameTime;
            const bool arrived = angle(weapon.localRotation(), targetRotation) < reloadAngleReached &&
                                 distance(weapon.localPosition(), targetPosition) < reloadDistanceReached;
            co_await nextFrame();
            // The time limit ends the wait even if the pose is never matched: a move of 0.3 metres
            // is given up after 1.3 seconds.
            if (arrived || timer > duration + reloadExtraTime) break;
        }
    }

    // An animated reload brings the weapon back itself, and ends the reload when its animation ends.
    if (reloadAnimatorActive) {
        // The motion is done but the reload is not. `moving` and `reloadingWeapon` stay set until
        // `reloadAnimatorStateComplete` clears them.
        finished = true;
        co_return;
    }

    // Without a spline the reload ends as soon as the starting pose is reached.
    if (spline) {
        float progress = 0;
        while (progress <= 1) {
            const float frameTime = Time::delta();
            // Progress advances before it is used, so the last step can ask the spline for a point
            // slightly past 1, such as 1.005 after 0.995.
            progress += frameTime / bezierDuration;
            weapon.setPosition(spline->GetPoint(progress));
            weapon.setLocalRotation(slerp(weapon.localRotation(), Quat::euler(spline->GetLookDirection(progress)),
                                          frameTime * lookDirectionSpeed));
            co_await nextFrame();
        }
    }
    moving = false;
    reloadingWeapon = false;
    finished = true;
}

void IKWeaponSystem::placeMagazineInPlayerHand(Ref<Transform> magazineTransform,
                                               Ref<Transform> magazineInHandTransform) {
    for (const Shared<IKWeaponsPosition>& hand : thirdPersonWeaponInfo->handsInfo) {
        // The hand that draws the weapon is passed over, and the magazine goes to the other one.
        // If several hands qualify, the last one in the list keeps it.
        if (hand->usedToDrawWeapon) continue;
        Ref<Transform> parent = hand->limb == IkGoal::RightHand ? rightHandMountPoint : leftHandMountPoint;
        if (!parent) parent = hand->handTransform;
        // The parent is set first because the local pose that follows is relative to it.
        magazineTransform->setParent(parent);
        magazineTransform->setLocalPose(magazineInHandTransform->localPosition(),
                                        magazineInHandTransform->localRotation());
    }
}

// Hooks of the weapon animator

void IKWeaponSystem::checkIdleAnimatorState(bool state) {
    if (useWeaponAnimatorFirstPerson) mainWeaponAnimatorSystem->setIdleState(state);
}

void IKWeaponSystem::checkWalkAnimatorState(bool state) {
    if (useWeaponAnimatorFirstPerson) mainWeaponAnimatorSystem->setWalkState(state);
}

void IKWeaponSystem::checkRunAnimatorState(bool state) {
    if (useWeaponAnimatorFirstPerson) mainWeaponAnimatorSystem->setRunState(state);
}

void IKWeaponSystem::checkReloadAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    reloadAnimatorActive = state;
    mainWeaponAnimatorSystem->setReloadState(state);
}

// Undoes the two flags set by `checkShootAnimatorState`, so the next shot is no longer stopped by
// `shootAnimatorActive`.
void IKWeaponSystem::shootAnimatorStateComplete() {
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = false;
    shootAnimatorActive = false;
}

void IKWeaponSystem::reloadAnimatorStateComplete() {
    if (!useWeaponAnimatorFirstPerson) return;
    reloadAnimatorActive = false;
    moving = false;
    reloadingWeapon = false;
    // With its own reload position, the animator had the weapon moved away from the walk pose, so
    // it has to be sent on from there.
    if (mainWeaponAnimatorSystem->useReloadPosition) aimOrDrawWeaponFirstPerson(false);
}

void IKWeaponSystem::setNewReloadTimeFirstPerson(float seconds) {
    weaponSystemManager->setNewReloadTimeFirstPerson(seconds);
}

void IKWeaponSystem::reloadSingleProjectile() {
    weaponSystemManager->reloadSingleProjectile();
}

void IKWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool state) {
    weaponSystemManager->pauseOrResumePlaySoundOnWeapon(state);
}

Ref<SceneObject> IKWeaponSystem::selectWeaponAnimator() {
    if (!mainWeaponAnimatorSystem) return {};
    return Ref(mainWeaponAnimatorSystem->object());
}

}  // namespace Velmora
