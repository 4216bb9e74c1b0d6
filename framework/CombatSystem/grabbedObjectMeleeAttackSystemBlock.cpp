/*
 * Raises and lowers a character's melee block and keeps the animation, damage protection, shield
 * object and projectile-deflecting armour in step with it. Input handlers filter requests and pass
 * them to setBlockActiveState, which pushes the result to the player controller, the health
 * component and the current weapon. The blockActive and shieldActive flags are the shared state:
 * together they choose between weapon and shield poses and give the stance number that the
 * controller receives. A block requested in the middle of an attack is held in
 * blockActivePreviously and raised later by the input pause routine. Code that changes either flag
 * has to refresh the stance afterwards, because it is computed on demand and not watched.
 */
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Health/healthManagement.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/armorSurfaceSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds after an input pause before a remembered block is raised again.
constexpr float blockRaiseDelayAfterPause = 0.3f;
/// Seconds that the animator bool which cuts a block reaction short stays up.
constexpr float cancelBlockReactionDuration = 0.2f;
/// Seconds after an attack in which a parry request still counts.
constexpr float parryWindowAfterAttack = 0.5f;

/// The animator's shield stances.
enum ShieldStance { noShield = 0, shieldInUse = 1, shieldBlocking = 2 };

}  // namespace

// The block input.

void grabbedObjectMeleeAttackSystem::inputActivateBlock() {
    // A refused press here leaves blockActivePreviously untouched, so a block remembered earlier
    // survives the pause.
    if (!blockModeEnabled || blockInputPaused || !canUseWeaponsInput()) return;
    if (!grabbedObjectMeleeAttackActive) {
        // With melee mode off, a remembered request is dropped so that a later pause cannot raise
        // a stale block.
        blockActivePreviously = false;
        return;
    }
    if (objectThrown || cuttingModeActive || currentMeleeWeapon->keepGrabbedObjectState) return;
    if (attackInProcess) {
        // The attack animation is not interrupted. The press is remembered, and
        // disableBlockInputPausedStateWithDurationCoroutine raises the block once its pause has
        // run out.
        blockActivePreviously = true;
        return;
    }
    if (!blockActive && mainPlayerController->isPlayerOnGround()) setBlockActiveState(true);
}

// Unlike the press, the release does not test blockInputPaused, so a block that is up can be
// lowered during a pause. In the middle of an attack it cancels the remembered request instead.
void grabbedObjectMeleeAttackSystem::inputDeactivateBlock() {
    if (!grabbedObjectMeleeAttackActive || !canUseWeaponsInput()) return;
    if (attackInProcess) {
        blockActivePreviously = false;
        return;
    }
    if (!objectThrown && blockActive && !cuttingModeActive) setBlockActiveState(false);
}

// Follows the same rules as a button release, so during an attack it forgets the remembered block
// and lowers nothing. disableBlockStateInProcess is the variant that skips those checks.
void grabbedObjectMeleeAttackSystem::disableBlockActiveState() {
    inputDeactivateBlock();
}

// Raising and lowering.

void grabbedObjectMeleeAttackSystem::setBlockActiveState(bool state) {
    // Input conditions such as being on the ground belong to the callers; the weapon's canUseBlock
    // is what gets tested here. Both the raising and the lowering path end by refreshing the
    // stance.
    if (!state) {
        if (currentMeleeWeapon && currentMeleeWeapon->canUseBlock) disableBlockState();
        updateShieldStateOnAnimator();
        return;
    }
    if (!currentMeleeWeapon || !currentMeleeWeapon->canUseBlock) {
        updateShieldStateOnAnimator();
        return;
    }
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    playerController& controller = *mainPlayerController;
    // The shield replaces the weapon's pose and reaction ID when it is active and the weapon type
    // allows it. Otherwise the weapon blocks by itself, even if a shield is carried.
    const bool shieldStance = shieldActive && currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->weaponCanUseShield;

    if (shieldStance) {
        const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
        if (controller.strafeModeActive) {
            // In strafe mode the pose comes from the strafe ID, in free movement from a custom
            // action. A block ID of 0 or less means that the type has none, and the current strafe
            // ID is kept.
            if (type.strafeMovementBlockShieldID > 0) controller.currentStrafeID = type.strafeMovementBlockShieldID;
        } else if (!type.regularMovementBlockShieldActionName.empty()) {
            controller.activateCustomAction(type.regularMovementBlockShieldActionName);
        }
    } else {
        controller.activateCustomAction(weapon.blockActionName);
        if (currentGrabbedWeaponInfo) controller.currentStrafeID = currentGrabbedWeaponInfo->strafeIDUsed;
    }

    if (mainHealth) {
        healthManagement& characterHealth = *mainHealth;
        characterHealth.setBlockDamageActiveState(true);
        const float protection = reducedBlockDamageProtectionActive ? weapon.reducedBlockDamageProtectionAmount
                                                                    : weapon.blockDamageProtectionAmount;
        // The general multiplier scales the weapon's own amount: a multiplier of 0.5 with a
        // protection of 0.8 gives 0.4.
        characterHealth.setBlockDamageProtectionAmount(generalBlockProtectionMultiplier * protection);
        characterHealth.setBlockDamageRangleAngleState(weapon.useMaxBlockRangeAngle, weapon.maxBlockRangeAngle);
        // The weapon's ID is the default, and a shield stance overrides it with the ID for the
        // present movement mode, so that hit reactions match the pose shown.
        int blockID = weapon.blockID;
        if (shieldStance)
            blockID = controller.strafeModeActive ? currentGrabbedWeaponInfo->shieldIDStrafeMovement
                                                  : currentGrabbedWeaponInfo->shieldIDFreeMovement;
        characterHealth.setHitReactionBlockIDValue(blockID);
    }

    // Must be set before the stance refresh below, which reads it. With an active shield the
    // stance becomes 2; if the flag were still false it would stay at 1.
    blockActive = true;
    if (useEventsOnBlockDamage) eventOnBlockActivate();
    checkSetArmorActiveOnBlockState(true);
    updateShieldStateOnAnimator();
}

void grabbedObjectMeleeAttackSystem::disableBlockState() {
    playerController& controller = *mainPlayerController;
    // Repeats the tests made when raising, so that the action or strafe ID undone is the one that
    // was applied. updateBlockShieldState moves the pose across when the movement mode changes in
    // between.
    const bool shieldStance = shieldActive && currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->weaponCanUseShield;
    if (shieldStance) {
        const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
        if (controller.strafeModeActive) {
            // Goes back to the weapon type's normal strafe ID, under the same condition that let
            // the block ID replace it.
            if (type.strafeMovementBlockShieldID > 0) controller.currentStrafeID = type.strafeIDUsed;
        } else if (!type.regularMovementBlockShieldActionName.empty()) {
            controller.stopCustomAction(type.regularMovementBlockShieldActionName);
        }
    } else if (currentMeleeWeapon) {
        controller.stopCustomAction(currentMeleeWeapon->blockActionName);
    }
    if (mainHealth) mainHealth->setBlockDamageActiveState(false);
    blockActive = false;
    if (useEventsOnBlockDamage) eventOnBlockDeactivate();
    // Replaces the reaction ID set on raising, so blocked-hit reactions no longer refer to the
    // lowered pose.
    if (mainHealth) mainHealth->setHitReactionBlockIDValue(-1);
    checkSetArmorActiveOnBlockState(false);
}

void grabbedObjectMeleeAttackSystem::disableBlockStateInProcess() {
    if (!blockActive) return;
    // Clearing the memory as well keeps the pause routine from raising the block again after this
    // forced stop.
    blockActivePreviously = false;
    setBlockActiveState(false);
}

void grabbedObjectMeleeAttackSystem::checkIfBlockActive() {
    // Runs the whole raise again so that a changed weapon, shield or movement mode reaches the
    // controller and health. The block activation event fires again too, if enabled.
    if (blockActive) setBlockActiveState(true);
}

void grabbedObjectMeleeAttackSystem::checkIfBlockInputIsCurrentlyInUse() {
    // Catches releases that inputDeactivateBlock ignored, for example one made in cutting mode: if
    // the button is no longer held, the block is lowered here.
    if (!blockActive || !playerInput) return;
    if (playerInput->isKeyboardButtonPressed(mainMeleeCombatAxesInputName, mainMeleeCombatBlockInputName)) {
        if (showDebugPrint) Log::debug("block is being pressed");
        return;
    }
    if (showDebugPrint) Log::debug("block is not being pressed, disabling block");
    setBlockActiveState(false);
}

// Protection.

void grabbedObjectMeleeAttackSystem::updateRegularBlockDamageProtectionValue() {
    setBlockDamageProtectionValue(false);
}

void grabbedObjectMeleeAttackSystem::updateReducedBlockDamageProtectionValue() {
    setBlockDamageProtectionValue(true);
}

void grabbedObjectMeleeAttackSystem::setBlockDamageProtectionValue(bool reduced) {
    // The choice is stored even when no block is up, because the next raise reads it to pick
    // between the two amounts. A block already up gets the new amount at once.
    reducedBlockDamageProtectionActive = reduced;
    if (!blockActive || !carryingObject || !currentMeleeWeapon || !currentMeleeWeapon->canUseBlock || !mainHealth)
        return;
    const float protection = reduced ? currentMeleeWeapon->reducedBlockDamageProtectionAmount
                                     : currentMeleeWeapon->blockDamageProtectionAmount;
    mainHealth->setBlockDamageProtectionAmount(protection * generalBlockProtectionMultiplier);
}

// Pausing block input and cutting a reaction short.

void grabbedObjectMeleeAttackSystem::setBlockInputPausedState(bool state) {
    // Sets the flag with no timer and leaves grab input alone, so the caller has to clear it
    // again.
    blockInputPaused = state;
}

void grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDuration(float pauseDuration) {
    // A new call replaces the running countdown. If a 1 second pause is requested 0.6 seconds into
    // an earlier one, input returns 1.6 seconds after the first call.
    stopDisableBlockInputPausedStateWithDurationCoroutine();
    restart(blockInputPausedCoroutine, disableBlockInputPausedStateWithDurationCoroutine(pauseDuration));
}

Routine grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDurationCoroutine(float pauseDuration) {
    blockInputPaused = true;
    // Grab input is held back for the same span, and both flags are released together after the
    // wait.
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = true;
    co_await seconds(pauseDuration);
    blockInputPaused = false;
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = false;
    if (blockActivePreviously) {
        // Cleared before the second wait so that one remembered press raises the block once. With
        // a pause of 1 second, input returns at 1.0 and the block goes up at 1.3.
        blockActivePreviously = false;
        co_await seconds(blockRaiseDelayAfterPause);
        setBlockActiveState(true);
    }
}

void grabbedObjectMeleeAttackSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {
    // Stops the timer but leaves both pause flags as they are, since it is the end of the routine
    // that resets them.
    blockInputPausedCoroutine.stop();
}

void grabbedObjectMeleeAttackSystem::setCanCancelBlockToStartAttackActiveState(bool state) {
    canCancelBlockToStartAttackActive = state;
}

void grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimator() {
    restart(cancelBlockReactionCoroutine, checkDisableHasExitTimeAnimatorCoroutine());
}

Routine grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimatorCoroutine() {
    const Ref<Animator> animator = mainPlayerController->getCharacterAnimator();
    if (!animator) co_return;
    // The bool is held up for a short time and not just one frame, giving the animator time to
    // take the transition out of the block reaction.
    animator->setBool(cancelBlockReactionStateName, true);
    co_await seconds(cancelBlockReactionDuration);
    animator->setBool(cancelBlockReactionStateName, false);
}

// Settings.

bool grabbedObjectMeleeAttackSystem::isBlockActive() {
    return blockActive;
}

void grabbedObjectMeleeAttackSystem::setBlockModeEnabledState(bool state) {
    // Does not lower a block that is already up; the flag is consulted when inputActivateBlock
    // runs.
    blockModeEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockProtectionMultiplierValue(float value) {
    // Not pushed to the health component here. A block that is already up keeps its old protection
    // until it is raised again or its protection value is set again.
    generalBlockProtectionMultiplier = value;
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnBlockEnabledState(bool state) {
    checkDurabilityOnBlockEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockDurabilityMultiplier(float value) {
    generalBlockDurabilityMultiplier = value;
}

void grabbedObjectMeleeAttackSystem::setGetHealthFromPerfectBlocksActiveState(bool state) {
    getHealthFromPerfectBlocksActive = state;
}

void grabbedObjectMeleeAttackSystem::setHealthAmountFromPerfectBlocksValue(float value) {
    healthAmountFromPerfectBlocksValue = value;
}

// Reactions to a blocked hit.

void grabbedObjectMeleeAttackSystem::checkOnAttackBlocked() {
    // Healing on an ordinary block is a property of the weapon type. An amount of 0 or less, or
    // health already at its maximum, gives nothing.
    if (!carryingObject || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->getHealthFromBlocks) return;
    const float amount = currentGrabbedWeaponInfo->healthAmountFromBlocks;
    if (amount > 0 && mainHealth && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

void grabbedObjectMeleeAttackSystem::checkOnAttackBlockedPerfectly() {
    if (!carryingObject) return;
    float amount = 0;
    // The character-wide setting takes priority over the weapon type and does not fall back to it:
    // if it is on with an amount of 0, a perfect block heals nothing even when the weapon would
    // give 5.
    if (getHealthFromPerfectBlocksActive)
        amount = healthAmountFromPerfectBlocksValue;
    else if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->getHealthFromPerfectBlocks)
        amount = currentGrabbedWeaponInfo->healthAmountFromPerfectBlocks;
    if (amount > 0 && mainHealth && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnBlock() {
    if (!carryingObject || !checkDurabilityOnBlockEnabled) return;
    bool empty = false;
    // An active shield takes the wear in place of the weapon, so one blocked hit costs durability
    // on one of the two, never both.
    if (shieldActive && mainMeleeWeaponsGrabbedManager)
        empty = mainMeleeWeaponsGrabbedManager->checkDurabilityOnBlockWithShield(generalBlockDurabilityMultiplier);
    else if (currentMeleeWeapon)
        empty = currentMeleeWeapon->checkDurabilityOnBlock(generalBlockDurabilityMultiplier);
    if (empty && useEventOnDurabilityEmptyOnBlock) eventOnDurabilityEmptyOnBlock();
}

void grabbedObjectMeleeAttackSystem::checkIfActivateParryStateIfAttackInProcess() {
    if (!useEventToActivateParryStateIfAttackInProcess || !carryingObject) return;
    // The comparison is strict: for an attack completed at 10.0 the request still counts at 10.4
    // but not at 10.5.
    if (attackInProcess || Time::now() < lastTimeAttackComplete + parryWindowAfterAttack)
        eventToActivateParryStateIfAttackInProcess();
}

// The shield.

void grabbedObjectMeleeAttackSystem::setShieldInfo(const std::string& newShieldName,
                                                   Ref<SceneObject> newShieldGameObject,
                                                   Ref<Transform> newShieldHandMountPointTransformReference,
                                                   Ref<Transform> newShieldBackMountPointTransformReference,
                                                   bool state) {
    // The block is lowered first, while the fields still describe the old shield.
    if (blockActive) disableShieldBlockActive();
    currentShieldName = newShieldName;
    currentShieldGameObject = newShieldGameObject;
    currentShieldHandMountPointTransformReference = newShieldHandMountPointTransformReference;
    currentShieldBackMountPointTransformReference = newShieldBackMountPointTransformReference;
    carryingShield = state;

    // Continues when the shield is being taken away and the weapon in use is the placeholder that
    // exists to let a shield be used alone. Without the shield it has no purpose, so it is
    // removed.
    if (state || !shieldCanBeUsedWithoutMeleeWeapon || !currentGrabbedWeaponInfo ||
        !currentGrabbedWeaponInfo->isEmptyWeaponToUseOnlyShield || !mainMeleeWeaponsGrabbedManager)
        return;
    mainMeleeWeaponsGrabbedManager->disableCurrentMeleeWeapon(currentGrabbedWeaponInfo->Name);
    Log::info("removing empty weapon used only when carrying just the shield");
}

void grabbedObjectMeleeAttackSystem::setShieldActiveState(bool state) {
    // The request is stored first and may be revoked below, when there is no usable weapon or the
    // weapon type does not allow a shield.
    shieldActive = state;

    const bool weaponInHands =
        mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->currentMeleeWeaponSheathedOrCarried;
    if (!weaponInHands) {
        if (shieldCanBeUsedWithoutMeleeWeapon) {
            if (showDebugPrint) Log::debug("not carrying melee weapon, using shield without weapon");
            bool emptyTypeFound = false;
            for (const Shared<grabbedWeaponInfo>& type : grabbedWeaponInfoList) {
                if (!type->isEmptyWeaponToUseOnlyShield) continue;
                emptyTypeFound = true;
                // Melee mode is switched on before the placeholder weapon is requested from the
                // manager.
                if (!grabbedObjectMeleeAttackActive) eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon();
                if (mainMeleeWeaponsGrabbedManager)
                    mainMeleeWeaponsGrabbedManager->checkMeleeWeaponToUse(type->Name, false);
            }
            updateShieldStateOnAnimator();
            // Returning here skips the reset below, which would cancel a shield used without a
            // real weapon. With no placeholder type in the list, the shield is switched off
            // instead.
            if (emptyTypeFound) return;
        }
        shieldActive = false;
    }

    // A weapon type that cannot be paired with a shield overrides the request, and the shield
    // object is then hidden.
    if (currentGrabbedWeaponInfo && !currentGrabbedWeaponInfo->weaponCanUseShield) shieldActive = false;

    if (currentShieldGameObject) {
        currentShieldGameObject->setActive(shieldActive);
        if (shieldActive) setShieldParentState(true);
    }
    updateShieldStateOnAnimator();
}

void grabbedObjectMeleeAttackSystem::checkIfCarryingShieldActive() {
    setShieldActiveState(carryingShield);
}

void grabbedObjectMeleeAttackSystem::setShieldActiveFieldValueDirectly(bool state) {
    // Bypasses the weapon checks of setShieldActiveState and neither shows nor moves the shield
    // object.
    shieldActive = state;
    updateShieldStateOnAnimator();
}

void grabbedObjectMeleeAttackSystem::drawOrSheatheShield(bool state) {
    if (!carryingShield || !currentShieldGameObject) return;
    // A sheathed shield remains visible on the back, so the object is made active for both
    // directions.
    if (!currentShieldGameObject->active()) currentShieldGameObject->setActive(true);
    if (shieldActive) setShieldParentState(state);
    // Moving the shield in either direction ends the block, since the blocking pose relies on
    // where the shield is held.
    if (blockActive) setBlockActiveState(false);
}

void grabbedObjectMeleeAttackSystem::setShieldParentState(bool state) {
    if (!currentShieldGameObject) return;
    const Ref<Transform> mountPoint = state ? shieldLeftHandMountPoint : shieldBackMountPoint;
    const Ref<Transform> reference =
        state ? currentShieldHandMountPointTransformReference : currentShieldBackMountPointTransformReference;
    if (!mountPoint || !reference) return;
    Transform& shield = currentShieldGameObject->transform();
    // Parent first, then pose: the local position and rotation are relative to the parent, so they
    // have to be applied under the new mount point.
    shield.setParent(mountPoint);
    shield.setLocalPose(reference->localPosition(), reference->localRotation());
}

void grabbedObjectMeleeAttackSystem::disableShieldBlockActive() {
    if (showDebugPrint) Log::debug("check disable shield block state");
    setBlockActiveState(false);
}

std::string grabbedObjectMeleeAttackSystem::getEmptyWeaponToUseOnlyShield() {
    // The first flagged type in list order wins, whereas setShieldActiveState requests each
    // flagged type in turn.
    for (const Shared<grabbedWeaponInfo>& type : grabbedWeaponInfoList) {
        if (type->isEmptyWeaponToUseOnlyShield) return type->Name;
    }
    return "";
}

void grabbedObjectMeleeAttackSystem::updateShieldStateOnAnimator() {
    // Blocking with the weapon alone stays at 0, because the stance describes the shield. An
    // active shield gives 1, or 2 while the block is up.
    int stance = noShield;
    if (shieldActive) stance = blockActive ? shieldBlocking : shieldInUse;
    mainPlayerController->currentShieldActive = stance;
}

void grabbedObjectMeleeAttackSystem::updateBlockShieldState() {
    // Matters only during a shield block, when a change of movement mode would otherwise leave the
    // pose of the previous mode in place.
    if (!shieldActive || !blockActive || !currentGrabbedWeaponInfo || !currentGrabbedWeaponInfo->weaponCanUseShield)
        return;
    const grabbedWeaponInfo& type = *currentGrabbedWeaponInfo;
    playerController& controller = *mainPlayerController;
    controller.updateStrafeModeActiveState();
    int blockID = type.shieldIDFreeMovement;
    if (controller.lookAlwaysInCameraDirection) {
        // The free-movement action is stopped before the strafe ID takes over, so the two poses do
        // not compete. The other branch does the reverse.
        if (!type.regularMovementBlockShieldActionName.empty())
            controller.stopCustomAction(type.regularMovementBlockShieldActionName);
        if (type.strafeMovementBlockShieldID > 0) controller.currentStrafeID = type.strafeMovementBlockShieldID;
        blockID = type.shieldIDStrafeMovement;
    } else {
        if (!type.regularMovementBlockShieldActionName.empty())
            controller.activateCustomAction(type.regularMovementBlockShieldActionName);
        if (type.strafeMovementBlockShieldID > 0) controller.currentStrafeID = type.strafeIDUsed;
    }
    // If the free ID is 3 and the strafe ID is 5, looking in the camera direction sends 5 and free
    // movement sends 3.
    if (mainHealth) mainHealth->setHitReactionBlockIDValue(blockID);
}

// The weapon's projectile-deflecting armour.

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveState(bool state) {
    // This is deflection outside blocking, with its own enable flag and trigger size. Switching it
    // off leaves the trigger scale unchanged.
    if (!deflectProjectilesEnabled || !currentMeleeWeapon || !currentMeleeWeapon->mainArmoreSurfaceSystem) return;
    currentMeleeWeapon->mainArmoreSurfaceSystem->setArmorActiveState(state);
    if (state) currentMeleeWeapon->setRegularDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveOnBlockState(bool state) {
    if (!deflectProjectilesOnBlockEnabled || !currentMeleeWeapon || !currentMeleeWeapon->mainArmoreSurfaceSystem)
        return;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // A weapon can limit deflection to a time window after the block changes, or tie it to the
    // block for as long as it is held.
    if (weapon.useDurationToDeflectProjectilesOnBlock)
        weapon.mainArmoreSurfaceSystem->setEnableArmorSurfaceStateWithDuration(
            weapon.durationToDeflecltProjectilesOnBlock, state, false);
    else
        weapon.mainArmoreSurfaceSystem->setArmorActiveState(state);
    // The block uses its own trigger size, applied on raising and not on lowering.
    if (state) weapon.setBlockDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::activateReturnProjectilesOnContact() {
    if (!carryingObject || !currentMeleeWeapon) return;
    // The weapon receives this character's transform and the camera's, and the type's deflect
    // event follows afterwards.
    currentMeleeWeapon->sendReturnProjectilesOnContactInfo(Ref(transform()), mainCameraTransform);
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnDeflectProjectile)
        currentGrabbedWeaponInfo->eventsOnDeflectProjectile();
}

}  // namespace Velmora
