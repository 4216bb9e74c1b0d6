#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::checkSetExtraRotationCoroutine(bool state) {
    if (ignoreUpperBodyRotationSystem) return;
    restart(changeExtraRotation, blendExtraRotation(state));
}

void playerWeaponsManager::checkUseCustomCameraStateOnAim() {
    if (playerCameraManager->isUseCustomThirdPersonAimActivePaused()) return;
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon) return;
    const IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    if (view.useCustomThirdPersonAimActive)
        playerCameraManager->setUseCustomThirdPersonAimActiveState(true, view.customDefaultThirdPersonAimRightStateName,
                                                                   view.customDefaultThirdPersonAimLeftStateName);
    if (view.useCustomThirdPersonAimCrouchActive)
        playerCameraManager->setUseCustomThirdPersonAimCrouchActiveState(
            true, view.customDefaultThirdPersonAimRightCrouchStateName,
            view.customDefaultThirdPersonAimLeftCrouchStateName);
}

void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool state) {
    if (!upperBodyRotationManager) return;
    upperBodyRotationSystem& upperBody = *upperBodyRotationManager;
    if (setUpperBodyBendingMultiplier) {
        if (state) {
            upperBody.setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
            upperBody.setVerticalBendingMultiplierValue(verticalBendingMultiplier);
        } else {
            upperBody.setOriginalHorizontalBendingMultiplier();
            upperBody.setOriginalVerticalBendingMultiplier();
        }
    } else {
        // -1 stands for a multiplier that no weapon set.
        if (horizontalBendingMultiplier != -1) upperBody.setOriginalHorizontalBendingMultiplier();
        if (verticalBendingMultiplier != -1) upperBody.setOriginalVerticalBendingMultiplier();
        horizontalBendingMultiplier = -1;
        verticalBendingMultiplier = -1;
    }
    if (followFullRotationPointDirection && state) {
        upperBody.setFollowFullRotationPointDirectionState(true);
        upperBody.setNewFollowFullRotationClampX(followFullRotationClampX);
        upperBody.setNewFollowFullRotationClampY(followFullRotationClampY);
        upperBody.setNewFollowFullRotationClampZ(followFullRotationClampZ);
    } else {
        upperBody.setFollowFullRotationPointDirectionState(false);
    }
}

void playerWeaponsManager::setWeaponList() {
    notBuilt();
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool) {
    notBuilt();
}

void playerWeaponsManager::updateCanMoveValue() {
    canMove = !playerIsDead && playerManager->canPlayerMove();
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    notBuilt();
}

// The IK pass asks these of the held weapon; with a pair the right weapon answers.

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    return weapon && weapon->headLookWhenAiming;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    return weapon ? weapon->headLookSpeed : 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() {
    const Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    if (!weapon || !weapon->currentHeadLookTarget) return {};
    return weapon->currentHeadLookTarget->position();
}

}  // namespace Velmora
