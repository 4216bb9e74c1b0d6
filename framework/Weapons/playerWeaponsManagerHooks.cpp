#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::checkSetExtraRotationCoroutine(bool state) {
    if (ignoreUpperBodyRotationSystem) return;
    restart(changeExtraRotation, blendExtraRotation(state));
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
    notBuilt();
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    notBuilt();
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() {
    notBuilt();
    return false;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() {
    notBuilt();
    return 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() {
    notBuilt();
    return {};
}

}  // namespace Velmora
