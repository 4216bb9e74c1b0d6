/*
 * Puts guards in front of several weapon operations: state flags or an unset attachment system end
 * them early, and the others go on to notBuilt(). The reload query stands apart as a plain read of
 * two flags.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

void IKWeaponSystem::setWeaponSway(float, float, float, float, bool, bool, bool, bool, bool, bool isThirdPersonView,
                                   bool) {
    if (weaponSwayPaused || !currentlyUsingSway || !currentSwayInfo.useSway || resetingWeaponSwayValue || !carrying)
        return;
    // This exception is for third person; in first person the hands-free mode does not hold the
    // sway back.
    if (isThirdPersonView && isDeactivateIKIfNotAimingActive()) return;
    notBuilt();
}

void IKWeaponSystem::walkOrMeleeAttackWeaponPosition() {
    notBuilt();
}

void IKWeaponSystem::checkMeleeAttackExternally() {
    notBuilt();
}

bool IKWeaponSystem::isReloadingWeapon() {
    // A reload counts from either side: the flag kept here, or the animated reload tracked by the
    // weapon system.
    return reloadingWeapon || weaponSystemManager->reloadingWithAnimationActive;
}

void IKWeaponSystem::checkHandsPosition() {
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;
    notBuilt();
}

bool IKWeaponSystem::checkAttachmentsHUD() {
    if (!mainWeaponAttachmentSystem) return false;
    notBuilt();
    return false;
}

void IKWeaponSystem::enableAllAttachments() {
    if (!mainWeaponAttachmentSystem) return;
    notBuilt();
}

void IKWeaponSystem::startRecoil(bool) {
    notBuilt();
}

void IKWeaponSystem::setShotCameraNoise() {
    notBuilt();
}

void IKWeaponSystem::reloadWeaponFirstPerson() {
    notBuilt();
}

void IKWeaponSystem::placeMagazineInPlayerHand(Ref<Transform>, Ref<Transform>) {
    notBuilt();
}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool) {
    notBuilt();
}

}  // namespace Velmora
