/*
 * Knocks a character over into its ragdoll and manages which set of body parts that ragdoll uses.
 * The pushes that start a fall, and sedation after its delay, all end in damageToFall, which
 * checks whether a fall is allowed, records the state from before it, switches the ragdoll on and
 * starts the get-up timer. The setters fill parallel lists of colliders and rigidbodies for the
 * main body, while extra ragdolls are stored by name with lists of their own.
 * setCurrentRagdollInfo picks the hips, root and body that the pushes work on, and
 * removeSeveredBodyParts trims the main and extra sets alike.
 */
#include "engine/Animation/Animator.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Health/health.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Knock-down and pushes.

void ragdollActivator::pushCharacter(Vec3 direction) {
    // Without a hips rigidbody there is no point to push from, so the character stays up.
    if (!currentHipsRigidbody) return;
    damagePos = currentHipsRigidbody->transform().position();
    damageDirection = direction;
    damageToFall();
}

void ragdollActivator::pushFullCharacter(Vec3 direction) {
    // Set before the push, because the ragdoll is switched on inside that call.
    pushAllBodyParts = true;
    pushCharacter(direction);
}

void ragdollActivator::pushCharacterOnLastVelocity(float speedMultiplier) {
    pushAllBodyParts = true;
    // Reads the velocity while the character is still upright. A main body moving at 4 with a
    // multiplier of 1.5 gives a push of 6 in the same direction; with no main rigidbody the push
    // is zero.
    pushCharacter((mainRigidbody ? mainRigidbody->velocity() : Vec3::zero) * speedMultiplier);
}

void ragdollActivator::pushCharacterWithoutForce() {
    // The flag is down only while damageToFall runs, so this fall gets no push and later ones do.
    // It is true afterwards, whatever it was before.
    applyForceOnRagdollActive = false;
    damageToFall();
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushCharacterWithoutForceXAmountOfTime(float seconds) {
    // The time and its flag are stored ahead of the fall, so both are in place when damageToFall
    // runs.
    customGetUpTime = seconds;
    usedCustomGetUpTimeActive = true;
    pushCharacterWithoutForce();
}

void ragdollActivator::pushHipsRigidobdy(Vec3 direction) {
    if (currentState != ragdollState::ragdolled || !currentHipsRigidbody) return;
    // Scaling the impulse by the mass makes the change in speed independent of it: a direction of
    // length 3 on hips of mass 10 is an impulse of 30, which adds 3 to the velocity.
    currentHipsRigidbody->addForce(direction * currentHipsRigidbody->mass(), ForceMode::Impulse);
}

void ragdollActivator::damageToFall() {
    // A character that is already down or dead doesn't fall again, so a second push neither
    // restarts the timer nor overwrites the values saved by the first.
    if (playerState == healthState::dead || playerState == healthState::fallen) return;
    if (cameraManager && cameraManager->isFirstPersonActive()) return;
    if (!ragdollAdded) return;

    // Recorded before the enter event and the state check, either of which may change what the
    // character holds.
    if (weaponsManager) carryinWeaponsPreviously = weaponsManager->isUsingWeapons();
    if (playerControllerManager) playerControllerManager->ragdollCurrentlyActive = true;
    eventOnEnterRagdoll();
    canMove = false;
    playerState = healthState::fallen;
    if (statesManager) statesManager->checkPlayerStates();

    if (currentHipsRigidbody) damagePos = currentHipsRigidbody->transform().position();
    // The velocity has to be saved before the ragdoll is switched on below, while the main
    // rigidbody still carries the character's movement.
    if (mainRigidbody) playerVelocity = mainRigidbody->velocity();
    if (combatManager) combatManager->enableOrDisableTriggers(false);
    if (stepsManager) stepsManager->enableOrDisableFootSteps(false);

    enableOrDisableRagdoll(true);

    // The countdown starts from its full length at each accepted fall.
    deadMenuTimer = timeToGetUp;
    // Input is cut for a player only; a character run by AI has none to switch off.
    if (!usedByAI && playerInput) playerInput->inputCurrentlyActive = false;
    if (playerControllerManager) playerControllerManager->canRagdollMove = false;
}

// Sedation and the get-up countdown.

void ragdollActivator::sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration) {
    restart(sedation, sedateAfterDelay(sedateDelay, sedateUntilReceiveDamage, sedateDuration));
}

Routine ragdollActivator::sedateAfterDelay(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration) {
    // The delay applies to a character that isn't sedated yet. A repeated sedation takes effect at
    // once and renews the duration and start time.
    if (!sedateActive) co_await seconds(sedateDelay);
    sedateUntilReceiveDamageState = sedateUntilReceiveDamage;
    currentSedateDuration = sedateDuration;
    lastTimeSedated = Time::now();
    sedateActive = true;
    // If the character is already on the ground this call returns early, but the sedation values
    // set above still hold.
    damageToFall();
    if (healthManager) healthManager->setSedateState(true);
}

void ragdollActivator::stopSedateState() {
    // Stopping the routine first also cancels a sedation that is still waiting out its delay,
    // which would otherwise set the flags again later.
    sedation.stop();
    sedateActive = false;
    sedateUntilReceiveDamageState = false;
    if (healthManager) healthManager->setSedateState(false);
}

void ragdollActivator::endSedation() {
    stopSedateState();
}

void ragdollActivator::setCheckGetUpPausedState(bool state) {
    checkGetUpPaused = state;
    // Resuming doesn't continue the old countdown: the character gets the full timeToGetUp again.
    if (!state) deadMenuTimer = timeToGetUp;
}

void ragdollActivator::setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider) {
    if (!ragdollCanReceiveDamageOnImpact || currentState != ragdollState::ragdolled) return;
    // Contacts between the ragdoll's own parts don't count as impacts.
    if (impactCollider && currentColliders().contains(impactCollider)) return;
    const float now = Time::now();
    // Ignores the first moments after going limp, so the fall itself needn't hurt.
    if (now <= lastTimeRagdolled + minTimeToReceiveDamageOnImpact) return;
    const float speed = impactVelocity.length();
    if (speed <= minVelocityToReceiveDamageOnImpact) return;
    // Tested after the speed, so a weak contact never uses up the interval between two damaging
    // hits.
    if (now <= lastTimeDamageOnImpact + minTimToReceiveImpactDamageAgain) return;
    lastTimeDamageOnImpact = now;
    // Damage grows linearly with speed: an impact at 10 with a multiplier of 2 costs 20.
    if (healthManager) healthManager->takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
}

// Physics of the body parts.

void ragdollActivator::enableOrDisableRagdollGravityState(bool state) {
    // The list can hold null entries, since setBodyRigidbodyList adds one for a bone without a
    // rigidbody.
    for (const Ref<Rigidbody>& body : currentRigidbodies())
        if (body) body->setUseGravity(state);
}

void ragdollActivator::setVelocityToRagdollInDirection(Vec3 velocity) {
    for (const Ref<Rigidbody>& body : currentRigidbodies())
        if (body) body->setVelocity(velocity);
}

void ragdollActivator::ignoreCollisionWithBodyColliderList(List<Ref<Collider>> colliders) {
    // Pairs each of the ragdoll's colliders with each one given, so 10 parts and 3 colliders take
    // 30 calls. Null entries on either side are skipped.
    for (const Ref<Collider>& own : currentColliders()) {
        if (!own) continue;
        for (const Ref<Collider>& other : colliders)
            if (other) Physics::ignoreCollision(*own, *other);
    }
}

// Lists and body sets.

List<Ref<Collider>>& ragdollActivator::getBodyColliderList() {
    // Returned by reference, so a caller that edits the list changes the ragdoll's own set.
    return currentColliders();
}

List<Ref<Rigidbody>>& ragdollActivator::getBodyRigidbodyList() {
    return currentRigidbodies();
}

List<ragdollActivator::bodyPart>& ragdollActivator::getBodyPartsList() {
    return currentBodyParts();
}

List<Ref<Transform>> ragdollActivator::getBodyPartsTransformList() const {
    List<Ref<Transform>> transforms;
    // Copies the transforms into a new list from bodyParts, the main body's set, rather than
    // through currentBodyParts.
    for (const bodyPart& part : bodyParts) transforms.add(part.transform);
    return transforms;
}

void ragdollActivator::setBodyColliderList() {
    colliderBodyParts.clear();
    if (!mainRagdollBuilder) return;
    // A bone without a collider still adds a null entry, which keeps this list in step with
    // setBodyRigidbodyList: three bones with none on the second give collider, null, collider.
    // Skipping it would pair colliders with the wrong rigidbodies in removeSeveredBodyParts.
    for (const ragdollBuilder::boneParts& bone : mainRagdollBuilder->bones)
        colliderBodyParts.add(bone.boneTransform ? bone.boneTransform->object().getComponent<Collider>() : nullptr);
}

void ragdollActivator::setBodyRigidbodyList() {
    rigidbodyBodyParts.clear();
    if (!mainRagdollBuilder) return;
    for (const ragdollBuilder::boneParts& bone : mainRagdollBuilder->bones)
        rigidbodyBodyParts.add(bone.boneTransform ? bone.boneTransform->object().getComponent<Rigidbody>() : nullptr);
}

void ragdollActivator::setBodyParts() {
    bodyParts.clear();
    if (!mainRagdollBuilder) return;
    // Missing bones are left out here, so an index in bodyParts need not match one in the collider
    // and rigidbody lists.
    for (const Ref<Transform>& bone : mainRagdollBuilder->bonesTransforms)
        if (bone) bodyParts.add({bone->object().name(), bone, {}, {}});
}

void ragdollActivator::setCharacterBody(Ref<SceneObject> newCharacterBody, Ref<Animator> animator) {
    characterBody = newCharacterBody;
    // Without an animator the bones found earlier stay in use.
    if (animator) {
        rootMotion = animator->bone(HumanBone::Hips);
        headTransform = animator->bone(HumanBone::Head);
        leftFootTransform = animator->bone(HumanBone::LeftFoot);
        rightFootTransform = animator->bone(HumanBone::RightFoot);
    }
    if (rootMotion) hipsRigidbody = currentHipsRigidbody = rootMotion->object().getComponent<Rigidbody>();
    currentRootMotion = rootMotion;
    if (newCharacterBody) currentCharacterBody = newCharacterBody->transform();
}

void ragdollActivator::addNewExtraRagdollInfo(Ref<SceneObject> newCharacterBody, const std::string& ragdollName,
                                              List<Ref<Transform>> bonesList, List<Ref<Rigidbody>> rigidbodyList,
                                              List<Ref<Collider>> colliderList, Ref<Transform> hipsTransform,
                                              float rotationYOffsetValue, bool addingRagdollOnEditorTime) {
    const int index = indexOfName(extraRagdollsInfoList, ragdollName);
    extraRagdollsInfo fresh;
    // Refers either to the stored entry of that name, which is then overwritten in place, or to
    // the local one, which joins the list at the end. A name therefore never gets a second entry
    // through this method.
    extraRagdollsInfo& entry = index >= 0 ? extraRagdollsInfoList[index] : fresh;
    entry.Name = ragdollName;
    if (hipsTransform) entry.hipsRigidbody = hipsTransform->object().getComponent<Rigidbody>();
    entry.rootMotion = hipsTransform;
    entry.characterBody = newCharacterBody;
    entry.bodyParts.clear();
    entry.rigidbodyBodyParts = std::move(rigidbodyList);
    entry.colliderBodyParts = std::move(colliderList);
    entry.rotationYOffset = rotationYOffsetValue;
    for (const Ref<Transform>& bone : bonesList)
        if (bone) entry.bodyParts.add({bone->object().name(), bone, {}, {}});
    // The move comes last because entry refers to fresh when the name is new.
    if (index < 0) extraRagdollsInfoList.add(std::move(fresh));
    if (addingRagdollOnEditorTime) Log::debug("Extra ragdoll added {}", ragdollName);
}

void ragdollActivator::setCurrentRagdollInfo(const std::string& ragdollName) {
    // Everything is first set back to the main body, so an empty or unknown name selects it and a
    // known name only has to override.
    usingExtraRagdollActive = false;
    currentExtraRagdollActiveIndex = -1;
    currentHipsRigidbody = hipsRigidbody;
    currentRootMotion = rootMotion;
    currentCharacterBody = characterBody ? Ref<Transform>(characterBody->transform()) : nullptr;
    if (rootMotion && rootMotion->parent()) skeleton = rootMotion->parent()->object();

    const int index = ragdollName.empty() ? -1 : indexOfName(extraRagdollsInfoList, ragdollName);
    if (index >= 0) {
        // Marks one entry and clears the rest: choosing index 1 of 3 leaves false, true, false.
        for (int i = 0; i < extraRagdollsInfoList.count(); ++i) extraRagdollsInfoList[i].isCurrentRagdoll = i == index;
        currentExtraRagdollActiveIndex = index;
        usingExtraRagdollActive = true;
        const extraRagdollsInfo& entry = extraRagdollsInfoList[index];
        currentHipsRigidbody = entry.hipsRigidbody;
        currentRootMotion = entry.rootMotion;
        if (entry.characterBody) currentCharacterBody = entry.characterBody->transform();
        if (entry.rootMotion && entry.rootMotion->parent()) skeleton = entry.rootMotion->parent()->object();
    }
    // Done after the choice, so the camera follows the hips of the selected ragdoll.
    if (currentHipsRigidbody && cameraManager) cameraManager->hipsTransform = currentHipsRigidbody->transform();
}

// Drops whatever lies within the limb from the main set and every extra one, so that later pushes
// and physics calls no longer touch it.
void ragdollActivator::removeSeveredBodyParts(Ref<Transform> limb) {
    const auto severed = [&](const auto& part) { return part && part->transform().isWithin(limb); };
    const auto removeFrom = [&](List<bodyPart>& parts, List<Ref<Collider>>& colliders,
                                List<Ref<Rigidbody>>& rigidbodies) {
        parts.removeWhere([&](const bodyPart& part) { return part.transform && part.transform->isWithin(limb); });
        // The two lists run side by side: an entry goes from both.
        for (int index = colliders.count() - 1; index >= 0; --index) {
            // Either half being severed removes the pair. The walk runs backwards so that a
            // removal doesn't shift entries still to be visited.
            const bool bodySevered = index < rigidbodies.count() && severed(rigidbodies[index]);
            if (!severed(colliders[index]) && !bodySevered) continue;
            colliders.removeAt(index);
            if (index < rigidbodies.count()) rigidbodies.removeAt(index);
        }
        // Catches severed rigidbodies beyond the end of the collider list, which the loop above
        // doesn't reach.
        rigidbodies.removeWhere(severed);
    };
    removeFrom(bodyParts, colliderBodyParts, rigidbodyBodyParts);
    for (extraRagdollsInfo& extra : extraRagdollsInfoList)
        removeFrom(extra.bodyParts, extra.colliderBodyParts, extra.rigidbodyBodyParts);
    if (severed(closestPart)) closestPart = nullptr;
    if (mainAnimator) mainAnimator->findBonesAgain();
}

void ragdollActivator::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
