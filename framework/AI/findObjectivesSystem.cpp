#include "framework/AI/findObjectivesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void findObjectivesSystem::checkTriggerInfo(Ref<engine::Collider>, bool) {
    notBuilt();
}

void findObjectivesSystem::checkObject(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::setObjectOutOfRange(Ref<SceneObject>) {
    notBuilt();
}

bool findObjectivesSystem::checkCharacterFaction(Ref<SceneObject>, bool) {
    notBuilt();
    return {};
}

void findObjectivesSystem::enemyDetected(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::enemyAlert(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::checkShootOrigin(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::addEnemy(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::removeEnemy(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::enemyLost(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::closestTarget() {
    notBuilt();
}

void findObjectivesSystem::targetAdquired() {
    notBuilt();
}

void findObjectivesSystem::removeTargetInfo() {
    notBuilt();
}

bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(Ref<SceneObject>, bool) {
    notBuilt();
    return {};
}

void findObjectivesSystem::checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int) {
    notBuilt();
}

void findObjectivesSystem::alertAIFactionFromTargetToAttack(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayer() {
    notBuilt();
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayerOnDeath() {
    notBuilt();
}

void findObjectivesSystem::checkCharactersAroundAI() {
    notBuilt();
}

void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {
    notBuilt();
}

void findObjectivesSystem::resetAITargets() {
    notBuilt();
}

void findObjectivesSystem::searchEnemiesAround() {
    notBuilt();
}

void findObjectivesSystem::clearFullEnemiesList() {
    notBuilt();
}

void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() {
    notBuilt();
}

void findObjectivesSystem::checkEventOnSpottedStateChange() {
    notBuilt();
}

void findObjectivesSystem::resumeRegularActivity() {
    notBuilt();
}

void findObjectivesSystem::pauseAction(bool) {
    notBuilt();
}

void findObjectivesSystem::setCheckTargetsOnTriggerPausedState(bool) {
    notBuilt();
}

void findObjectivesSystem::setPauseTargetDetectionOnTriggerDuration(float) {
    notBuilt();
}

float findObjectivesSystem::getDistanceToTarget() const {
    notBuilt();
    return {};
}

float findObjectivesSystem::getRemainingDistanceToTarget() const {
    notBuilt();
    return {};
}

void findObjectivesSystem::setRayCastPositionOffsetValue(float) {
    notBuilt();
}

void findObjectivesSystem::setOriginalRayCastPositionOffsetValue() {
    notBuilt();
}

void findObjectivesSystem::setExtraFieldOfViewRadiusOnSpotFromEditor(float) {
    notBuilt();
}

void findObjectivesSystem::setAvoidEnemiesStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setVisionRangeValueFromEditor(float) {
    notBuilt();
}

void findObjectivesSystem::setUseVisionRangeStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setCanHearNoisesStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setWanderEnabledStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setFollowPartnerOnTriggerStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setUseNoiseReactionInfoStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::setUseAbilitiesBehaviorStateFromEditor(bool) {
    notBuilt();
}

void findObjectivesSystem::checkTargetToAttack() {
    notBuilt();
}

void findObjectivesSystem::setAttackMode(bool, bool) {
    notBuilt();
}

bool findObjectivesSystem::checkIfTargetVisible(float) {
    notBuilt();
    return {};
}

bool findObjectivesSystem::checkIfMinimumAngleToAttack() {
    notBuilt();
    return {};
}

void findObjectivesSystem::setWeaponsAttackMode() {
    notBuilt();
}

void findObjectivesSystem::setPowersAttackMode() {
    notBuilt();
}

void findObjectivesSystem::setCloseCombatAttackMode() {
    notBuilt();
}

void findObjectivesSystem::setMeleeAttackMode() {
    notBuilt();
}

void findObjectivesSystem::disableAttackMode() {
    notBuilt();
}

void findObjectivesSystem::setMeleeAttackModeAtDistanceState(bool) {
    notBuilt();
}

void findObjectivesSystem::setExtraMinDistanceState(bool, float) {
    notBuilt();
}

void findObjectivesSystem::setNewMinDistanceToCloseCombat(float) {
    notBuilt();
}

void findObjectivesSystem::setNewMinDistanceToEnemyUsingCloseCombat(float) {
    notBuilt();
}

void findObjectivesSystem::setNewMinDistanceToMelee(float) {
    notBuilt();
}

void findObjectivesSystem::resetBehaviorStates() {
    notBuilt();
}

void findObjectivesSystem::resetAttackState() {
    notBuilt();
}

void findObjectivesSystem::setBehaviorStatesPausedState(bool) {
    notBuilt();
}

void findObjectivesSystem::setWaitToActivateAttackActiveState(bool) {
    notBuilt();
}

void findObjectivesSystem::setUseRandomWalkEnabledState(bool) {
    notBuilt();
}

void findObjectivesSystem::setOriginalUseRandomWalkEnabledState() {
    notBuilt();
}

void findObjectivesSystem::updateWeaponsAvailableValue() {
    notBuilt();
}

void findObjectivesSystem::checkNoWeaponsAvailableState() {
    notBuilt();
}

void findObjectivesSystem::dropWeapon() {
    notBuilt();
}

bool findObjectivesSystem::isAIBehaviorAttackInProcess() {
    notBuilt();
    return {};
}

void findObjectivesSystem::setUseAbilitiesBehaviorState(bool) {
    notBuilt();
}

void findObjectivesSystem::updateFireWeaponsBehavior() {
    notBuilt();
}

void findObjectivesSystem::updateFireWeaponsAttack() {
    notBuilt();
}

void findObjectivesSystem::updateFireWeaponsInsideMinRange() {
    notBuilt();
}

void findObjectivesSystem::updatePowersBehavior() {
    notBuilt();
}

void findObjectivesSystem::updatePowersAttack() {
    notBuilt();
}

void findObjectivesSystem::updatePowersInsideMinRange() {
    notBuilt();
}

void findObjectivesSystem::updateCloseCombatBehavior() {
    notBuilt();
}

void findObjectivesSystem::updateCloseCombatAttack() {
    notBuilt();
}

void findObjectivesSystem::updateCloseCombatInsideMinRange() {
    notBuilt();
}

void findObjectivesSystem::updateMeleeBehavior() {
    notBuilt();
}

void findObjectivesSystem::updateMeleeAttack() {
    notBuilt();
}

void findObjectivesSystem::updateMeleeInsideMinRange() {
    notBuilt();
}

void findObjectivesSystem::lootAtTarget(Ref<Transform>) {
    notBuilt();
}

void findObjectivesSystem::lootAtDirection(Vec3) {
    notBuilt();
}

void findObjectivesSystem::lookAtCurrentPlaceToShoot() {
    notBuilt();
}

void findObjectivesSystem::resetLookAtDirection() {
    notBuilt();
}

void findObjectivesSystem::resetRayCastPositionLocalRotation() {
    notBuilt();
}

void findObjectivesSystem::checkStrafeMode(bool) {
    notBuilt();
}

void findObjectivesSystem::setRandomWalkPositionState(float) {
    notBuilt();
}

void findObjectivesSystem::checkNoisePosition(Vec3, float, bool, int) {
    notBuilt();
}

Vec3 findObjectivesSystem::getPositionFromRaycastAll(bool, Vec3, float) {
    notBuilt();
    return {};
}

void findObjectivesSystem::resetCheckingNoiseState() {
    notBuilt();
}

void findObjectivesSystem::checkIfResumeAfterCheckingNoise() {
    notBuilt();
}

void findObjectivesSystem::checkIfResumeAfterNoEnemiesFound() {
    notBuilt();
}

void findObjectivesSystem::checkSuspect(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::cancelCheckSuspect(Ref<SceneObject>) {
    notBuilt();
}

bool findObjectivesSystem::canCheckSuspect(int) const {
    notBuilt();
    return {};
}

void findObjectivesSystem::checkPossibleThreatValues(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::cancelCheckPossibleThreatValues(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::checkCurrentThreat() {
    notBuilt();
}

void findObjectivesSystem::resetCheckThreatValues() {
    notBuilt();
}

void findObjectivesSystem::checkWanderState() {
    notBuilt();
}

void findObjectivesSystem::disableWanderValues() {
    notBuilt();
}

void findObjectivesSystem::checkIfInterruptWanderState() {
    notBuilt();
}

void findObjectivesSystem::checkIfUseEventsOnInterruptWanderState() {
    notBuilt();
}

void findObjectivesSystem::disableWanderState() {
    notBuilt();
}

void findObjectivesSystem::setWanderStatePaused(bool) {
    notBuilt();
}

void findObjectivesSystem::setWanderingInfoState(const std::string&) {
    notBuilt();
}

void findObjectivesSystem::checkTargetToRunAway() {
    notBuilt();
}

void findObjectivesSystem::checkPartnerState() {
    notBuilt();
}

void findObjectivesSystem::removePartner() {
    notBuilt();
}

void findObjectivesSystem::checkIfResumeAfterRemovingPartner() {
    notBuilt();
}

void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::removeCurrentPartner() {
    notBuilt();
}

void findObjectivesSystem::setFollowPartnerOnTriggerState(bool) {
    notBuilt();
}

void findObjectivesSystem::getOffFromVehicle() {
    notBuilt();
}

void findObjectivesSystem::removeStateOnVehicle() {
    notBuilt();
}

void findObjectivesSystem::takeObject(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::checkAIParent() {
    notBuilt();
}

void findObjectivesSystem::onStart() {
    notBuilt();
}

void findObjectivesSystem::onUpdate() {
    notBuilt();
}

void findObjectivesSystem::onTriggerEnter(engine::Collider&) {
    notBuilt();
}

void findObjectivesSystem::onTriggerExit(engine::Collider&) {
    notBuilt();
}

void findObjectivesSystem::runFrame() {
    notBuilt();
}

void findObjectivesSystem::checkPartnerRemoval() {
    notBuilt();
}

void findObjectivesSystem::checkIfReturnToPositionComplete() {
    notBuilt();
}

void findObjectivesSystem::resetVerticalCameraRotation() {
    notBuilt();
}

void findObjectivesSystem::fitCombatDistancesToTarget(const enemyInfo&) {
    notBuilt();
}

void findObjectivesSystem::returnToPosition(Ref<Transform>, bool) {
    notBuilt();
}

void findObjectivesSystem::checkNoisePlace(Vec3, bool, float) {
    notBuilt();
}

void findObjectivesSystem::runAwayFromNoise(Vec3, bool, float) {
    notBuilt();
}

void findObjectivesSystem::findPartner(Ref<SceneObject>) {
    notBuilt();
}

void findObjectivesSystem::endStrafing() {
    notBuilt();
}

void findObjectivesSystem::updateBehavior(const Ref<AIBehaviorInfo>&) {
    notBuilt();
}

void findObjectivesSystem::turnEyesToward(Quat) {
    notBuilt();
}

Ref<AIBehaviorInfo> findObjectivesSystem::mainBehaviorOf(AIAttackType) const {
    notBuilt();
    return {};
}

int findObjectivesSystem::enemyInfoIndex(const Ref<SceneObject>&) const {
    notBuilt();
    return {};
}

Routine findObjectivesSystem::enableViewTriggerLater() {
    notBuilt();
    co_return;
}

Routine findObjectivesSystem::resumeRegularActivityLater() {
    notBuilt();
    co_return;
}

}  // namespace Velmora
