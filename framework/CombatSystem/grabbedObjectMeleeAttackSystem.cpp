#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

#include "engine/Core/Log.h"

namespace Velmora {

using namespace engine;

void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttack(const std::string&) {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::canActivateAttack() {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::canUseWeaponsInput() {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::isAttackInProcess() {
    notBuilt();
    return false;
}

List<int> grabbedObjectMeleeAttackSystem::getMeleeAttackTypesAmount() {
    notBuilt();
    return {};
}

bool grabbedObjectMeleeAttackSystem::isActionActive() {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::inputSetPressDownState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputSetPressUpState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setPressDownState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setPressUpState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::stopActivateGrabbedObjectMeleeAttackCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageTriggerCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageDualWieldTriggerCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::resumeState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setMeleeAttackInputPausedState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDuration(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setAttackInputPausedForStaminaState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralAttackDamageMultiplierValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setUseStaminaOnAttackEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralStaminaUseMultiplierValue(float) {
    notBuilt();
}

float grabbedObjectMeleeAttackSystem::getGeneralStaminaUseMultiplier() {
    notBuilt();
    return 0;
}

void grabbedObjectMeleeAttackSystem::setHitCombatScale(Vec3) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setHitCombatOffset(Vec3) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatScale() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setOriginalHitCombatOffset() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkSurfacesDetectedRaycast(float, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnTriggerById(int) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setDamageDetectedOnDualWieldTriggerById(int) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnDualWieldTriggerById(Ref<SceneObject>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::addEventOnDamageInfoList(const std::string&) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::InitializeAudioElements() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttack(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttackToProcess(const std::string&, bool, Vec3, Vec3, bool,
                                                                        bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnAttackOnCurrentWeapon(bool, float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setMeleeAttackSoundPausedState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setIgnoreCutModeOnMeleeWeaponAttackState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnAttackEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralAttackDurabilityMultiplier(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnAttackEnabledStateFromEditor(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnBlockEnabledStateFromEditor(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralAttackDurabilityMultiplierFromEditor(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockDurabilityMultiplierFromEditor(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setUseMatchTargetSystemOnAttackStateFromEditor(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setIgnoreCutModeOnMeleeWeaponAttackStateFromEditor(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCustomIgnoreTagsForCharacterFromEditor() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::updateComponent() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputActivateBlock() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputDeactivateBlock() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableBlockActiveState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setBlockActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableBlockState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableBlockStateInProcess() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkIfBlockActive() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkIfBlockInputIsCurrentlyInUse() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::updateRegularBlockDamageProtectionValue() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::updateReducedBlockDamageProtectionValue() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setBlockDamageProtectionValue(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setBlockInputPausedState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDuration(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCanCancelBlockToStartAttackActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimator() {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::isBlockActive() {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::setBlockModeEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockProtectionMultiplierValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnBlockEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockDurabilityMultiplier(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGetHealthFromPerfectBlocksActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setHealthAmountFromPerfectBlocksValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkOnAttackBlocked() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkOnAttackBlockedPerfectly() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnBlock() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkIfActivateParryStateIfAttackInProcess() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setShieldInfo(const std::string&, Ref<SceneObject>, Ref<Transform>, Ref<Transform>,
                                                   bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setShieldActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkIfCarryingShieldActive() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setShieldActiveFieldValueDirectly(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawOrSheatheShield(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setShieldParentState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableShieldBlockActive() {
    notBuilt();
}

std::string grabbedObjectMeleeAttackSystem::getEmptyWeaponToUseOnlyShield() {
    notBuilt();
    return "";
}

void grabbedObjectMeleeAttackSystem::updateShieldStateOnAnimator() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::updateBlockShieldState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveOnBlockState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::activateReturnProjectilesOnContact() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::removeGrabPhysicalObjectMeleeAttackSystem() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtStart(const std::string&, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtEnd() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setAttackInfoTemplateByIndex(int) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(const std::string&) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setNextMeleeWeaponAttackInfoTemplate() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputSetNextMeleeWeaponAttackInfoTemplate() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkEventOnGrabDropObject(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checKEventsHideShowInventoryQuickAccessSlots(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkEventsIfObjectGrabbed() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setRemoteEventOnCurrentMeleeWeapon(const std::string&) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setRemoteEventsOnCurrentMeleeWeapon(List<std::string>, Ref<SceneObject>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGrabbedObjectClonnedColliderEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setRemoveWeaponsFromManagerState(bool) {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternally() {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResult() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResultAndDestroyIt() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawNextWeaponAvailable() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawRandomWeaponFromPrefabList(const std::string&) {
    notBuilt();
}

int grabbedObjectMeleeAttackSystem::getCurrentNumberOfWeaponsAvailable() {
    notBuilt();
    return 0;
}

bool grabbedObjectMeleeAttackSystem::checkIfCanUseMeleeWeaponPrefabByName(const std::string&) {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::repairObjectFully(const std::string&) {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::canWeaponsBeStolenFromCharacter() {
    notBuilt();
    return false;
}

void grabbedObjectMeleeAttackSystem::setCanWeaponsBeStolenFromCharacter(bool) {
    notBuilt();
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    notBuilt();
    return "";
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponTypeName() {
    notBuilt();
    return "";
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(const std::string&) {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::isGrabbedObjectMeleeAttackEnabled() {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::isCanGrabMeleeObjectsEnabled() {
    notBuilt();
    return false;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getRightHandMountPoint() {
    notBuilt();
    return {};
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getLeftHandMountPoint() {
    notBuilt();
    return {};
}

bool grabbedObjectMeleeAttackSystem::isCarryingObject() {
    notBuilt();
    return false;
}

Ref<grabPhysicalObjectMeleeAttackSystem>
grabbedObjectMeleeAttackSystem::getCurrentGrabPhysicalObjectMeleeAttackSystem() {
    notBuilt();
    return {};
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCurrentGrabbedObjectTransform() {
    notBuilt();
    return {};
}

float grabbedObjectMeleeAttackSystem::getLastTimeDrawMeleeWeapon() {
    notBuilt();
    return 0;
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCharacterHumanBone(int) {
    notBuilt();
    return {};
}

void grabbedObjectMeleeAttackSystem::setStrafeModeOnAISystemState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setStrafeModeState(bool, int) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCurrentCrouchIDValue(int) {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::isStrafeModeActive() {
    notBuilt();
    return false;
}

int grabbedObjectMeleeAttackSystem::getCurrentStrafeID() {
    notBuilt();
    return 0;
}

int grabbedObjectMeleeAttackSystem::getCurrentCrouchID() {
    notBuilt();
    return 0;
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetActiveState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetDeactivateState() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::activateStartDrawAnimation() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::activateEndDrawAnimation() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::activateStartKeepAnimation() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::removeDrawKeepWeaponAnimationInfo() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::placeLastWeaponOnCharacterHand() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::activateEndKeepAnimation() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCheckDrawKeepWeaponAnimationPauseState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableDualWieldMeleeWeaponObject(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkGrabbedMeleeWeaponLocalPositionRotationValues() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkKeepMeleeWeaponLocalPositionRotationValues() {
    notBuilt();
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomGrabbedWeaponReferencePosition() {
    notBuilt();
    return {};
}

Ref<Transform> grabbedObjectMeleeAttackSystem::getCustomReferencePositionToKeepObject() {
    notBuilt();
    return {};
}

void grabbedObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeapon() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeaponWithoutCheckingInputActive() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputSetNextExtraActionOnMeleeWeapon() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputActivateCurrentExtraActionOnMeleeWeapon() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableExtraActionByName(const std::string&) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableExtraActionByName(const std::string&) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableExtraActionByName(const std::string&, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCurrentExtraActionTexture(Shared<engine::Texture>) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::disableExtraActionIconGameObject() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputEnableOrDisableCuttingMode() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableCuttingMode(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setCuttingModeEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::checkObjectsDetectedOnCuttingMode() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputThrowOrReturnObject() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputPressDownThrowObject() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputPressUpThrowObject() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::inputActivateTeleport() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setThrowObjectEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setReturnObjectEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setApplyDamageOnObjectReturnPathEnabledState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnObjectReturnValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnReturnPathValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setGeneralDamageOnSurfaceDetectedOnThrowValue(float) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setThrowObjectInputPausedForStaminaState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setThrowWeaponActionPausedState(bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::setObjectThrownState(bool) {
    notBuilt();
}

bool grabbedObjectMeleeAttackSystem::isCurrentWeaponThrown() {
    notBuilt();
    return false;
}

bool grabbedObjectMeleeAttackSystem::isObjectThrownTravellingToTarget() {
    notBuilt();
    return false;
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectThrown() {
    notBuilt();
    return 0;
}

float grabbedObjectMeleeAttackSystem::getLastTimeObjectReturn() {
    notBuilt();
    return 0;
}

void grabbedObjectMeleeAttackSystem::setNextAttackIndex() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::switchDamageTrigger(bool, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::placeHitCombatOnOriginalParent() {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::fireRangeAttackEvents(int, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::handleDamageDetected(int, bool) {
    notBuilt();
}

void grabbedObjectMeleeAttackSystem::applyStrafeMode(bool) {
    notBuilt();
}

Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> grabbedObjectMeleeAttackSystem::findWeaponType(
    const std::string&) {
    notBuilt();
    return {};
}

Routine grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttackCoroutine() {
    notBuilt();
    co_return;
}

Routine grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimatorCoroutine() {
    notBuilt();
    co_return;
}

Routine grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDurationCoroutine(float) {
    notBuilt();
    co_return;
}

Routine grabbedObjectMeleeAttackSystem::activateDamageTriggerCoroutine(bool) {
    notBuilt();
    co_return;
}

Routine grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDurationCoroutine(float) {
    notBuilt();
    co_return;
}

Routine grabbedObjectMeleeAttackSystem::raiseBlockAfterDelay() {
    notBuilt();
    co_return;
}

void grabbedObjectMeleeAttackSystem::onStart() {
    InitializeAudioElements();
}

}  // namespace Velmora
