/*
 * Passes calls made on one body part to the `health` of the whole character, so damage, healing,
 * shield, sedation and queries end in one shared state whichever part was addressed. The virtual
 * methods serve callers that know just the `healthManagement` interface; the plain ones either go
 * through a virtual one or reach the health directly. Damage is where the part adds something of
 * its own, scaling the amount and perhaps charging its pool. `setCharacter` has to come first,
 * because the forwarding methods use `healthManager` without testing it.
 */
#include "framework/Health/characterDamageReceiver.h"

#include "engine/Physics/Collision.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// Scales the amount once and hands on the rest of the hit as received. `setDamage` comes through
// here too, so both routes share the multiplier and the pool.
void characterDamageReceiver::setDamageWithHealthManagement(
    float damageAmount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
    bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
    bool damageCanBeBlocked, bool canActivateReactionSystemTemporally, int damageReactionID, int damageTypeID) {
    // With a multiplier of 2 a hit of 10 becomes 20, and 20 is both what the health receives and
    // what the part's pool is charged. With a multiplier of 0 the health is still called, with an
    // amount of 0.
    const float damage = damageAmount * damageMultiplier;
    healthManager->setDamage(damage, fromDirection, damagePos, attacker, projectile, damageConstant,
                             searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, damageCanBeBlocked,
                             canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    // Charged even when the owner's pipeline refused the hit.
    if (useHealthAmountOnSpot) checkHealthAmountOnSpot(damage);
}

float characterDamageReceiver::getCurrentHealthAmount() {
    return healthManager->getCurrentHealthAmount();
}

// Reads the flag of the whole character, so a part whose own pool has broken does not count as
// dead by that alone.
bool characterDamageReceiver::checkIfDeadWithHealthManagement() {
    return healthManager->dead;
}

bool characterDamageReceiver::checkIfMaxHealthWithHealthManagement() {
    return healthManager->checkIfMaxHealth();
}

// The amount goes on as given, since `damageMultiplier` is applied in
// `setDamageWithHealthManagement` alone: 5 asked for through a part with a multiplier of 2 is
// still passed as 5. The part's pool is not charged by this call either.
void characterDamageReceiver::setDamageTargetOverTimeStateWithHealthManagement(
    float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount, float damageOverTimeRate,
    bool damageOverTimeToDeath, int damageTypeID) {
    healthManager->setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                                damageOverTimeRate, damageOverTimeToDeath, damageTypeID);
}

// Acts on the character's health, so it does not matter through which part the effect was started.
void characterDamageReceiver::removeDamagetTargetOverTimeStateWithHealthManagement() {
    healthManager->stopDamageOverTime();
}

void characterDamageReceiver::sedateCharacterithHealthManagement(Vec3 position, float sedateDelay,
                                                                 bool useWeakSpotToReduceDelay,
                                                                 bool sedateUntilReceiveDamage, float sedateDuration) {
    healthManager->sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage,
                                   sedateDuration);
}

// Healing is not scaled by the multiplier and does not refill the part's own pool. `getHealth`
// takes the amount to give; the query is `getCurrentHealthAmount`.
void characterDamageReceiver::setHealWithHealthManagement(float healAmount) {
    healthManager->getHealth(healAmount);
}

void characterDamageReceiver::setShieldWithHealthManagement(float shieldAmount) {
    healthManager->setShield(shieldAmount);
}

float characterDamageReceiver::getCurrentHealthAmountWithHealthManagement() {
    return healthManager->getCurrentHealthAmount();
}

float characterDamageReceiver::getMaxHealthAmountWithHealthManagement() {
    return healthManager->maxHealthAmount;
}

float characterDamageReceiver::getAuxHealthAmountWithHealthManagement() {
    return healthManager->auxHealthAmount;
}

// Moves the auxiliary counter alone and makes no healing call. `getHealthAmountToLimit` shrinks by
// the same amount.
void characterDamageReceiver::addAuxHealthAmountWithHealthManagement(float amount) {
    healthManager->auxHealthAmount += amount;
}

float characterDamageReceiver::getHealthAmountToPickWithHealthManagement(float amount) {
    return healthManager->getHealthAmountToPick(amount);
}

void characterDamageReceiver::killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction,
                                                                Vec3 position, Ref<SceneObject> attacker,
                                                                bool damageConstant) {
    healthManager->killCharacterWithHealthManagement(projectile, direction, position, attacker, damageConstant);
}

// Used when nothing is known of a projectile, direction or attacker, so it takes the health's
// `killByButton` rather than the kill with five arguments.
void characterDamageReceiver::killCharacterWithHealthManagement() {
    healthManager->killByButton();
}

Ref<Transform> characterDamageReceiver::getPlaceToShootWithHealthManagement() {
    return healthManager->placeToShoot;
}

Ref<SceneObject> characterDamageReceiver::getPlaceToShootGameObjectWithHealthManagement() {
    return healthManager->getPlaceToShootGameObjectWithHealthManagement();
}

// The list is const, so callers can read the weak spots but not edit them through this pointer.
const List<weakSpot>* characterDamageReceiver::getCharacterWeakSpotListWithHealthManagement() {
    return healthManager->getCharacterWeakSpotListWithHealthManagement();
}

bool characterDamageReceiver::isCharacterInRagdollState() {
    return healthManager->characterIsOnRagdollState();
}

Ref<Transform> characterDamageReceiver::getCharacterRootMotionTransform() {
    return healthManager->getCharacterRootMotionTransform();
}

bool characterDamageReceiver::checkIfWeakSpotListContainsTransformWithHealthManagement(
    Ref<Transform> transformToCheck) {
    return healthManager->checkIfWeakSpotListContainsTransform(transformToCheck);
}

int characterDamageReceiver::getDecalImpactIndexWithHealthManagement() {
    return healthManager->impactDecalIndex;
}

bool characterDamageReceiver::characterHasWeakSpotListWithHealthManagement() {
    return healthManager->characterHasWeakSpotList();
}

bool characterDamageReceiver::checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
    Vec3 collisionPosition, const List<std::string>& weakSpotNameList, float maxDistanceToWeakSpot) {
    return healthManager->checkIfDamagePositionIsCloseEnoughToWeakSpotByName(collisionPosition, weakSpotNameList,
                                                                             maxDistanceToWeakSpot);
}

Vec3 characterDamageReceiver::getClosestWeakSpotPositionToPositionWithHealthManagement(
    Vec3 positionToCheck, const List<std::string>& weakListNameToCheck, bool checkWeakListName,
    float maxDistanceToBodyPart) {
    return healthManager->getClosestWeakSpotPositionToPosition(positionToCheck, weakListNameToCheck, checkWeakListName,
                                                               maxDistanceToBodyPart);
}

void characterDamageReceiver::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                                        Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                                        bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                        bool canActivateReactionSystemTemporally, int damageReactionID,
                                        int damageTypeID) {
    // The literal false fills `ignoreShield`, which this signature lacks. The neighbouring
    // arguments are bools as well, so a slip in their order would still compile.
    setDamageWithHealthManagement(amount, fromDirection, damagePos, bulletOwner, projectile, damageConstant,
                                  searchClosestWeakSpot, false, ignoreDamageInScreen, damageCanBeBlocked,
                                  canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}

// Goes straight to the health and not through `setHealWithHealthManagement`, so a subclass
// overriding that one would not change this call.
void characterDamageReceiver::setHeal(float amount) {
    healthManager->getHealth(amount);
}

float characterDamageReceiver::getMaxHealthAmount() {
    return healthManager->maxHealthAmount;
}

float characterDamageReceiver::getAuxHealthAmount() {
    return healthManager->auxHealthAmount;
}

void characterDamageReceiver::addAuxHealthAmount(float amount) {
    healthManager->auxHealthAmount += amount;
}

// Measured from the auxiliary counter, not from current health: a maximum of 100 with a counter at
// 80 gives 20. Nothing clamps the result, so a counter above the maximum makes it negative.
float characterDamageReceiver::getHealthAmountToLimit() {
    return healthManager->maxHealthAmount - healthManager->auxHealthAmount;
}

void characterDamageReceiver::killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                            Ref<SceneObject> attacker, bool damageConstant) {
    // Goes through the virtual method, so an override in a subclass takes effect here too.
    killCharacterWithHealthManagement(projectile, direction, position, attacker, damageConstant);
}

int characterDamageReceiver::getDecalImpactIndex() {
    return healthManager->impactDecalIndex;
}

bool characterDamageReceiver::isCharacterDead() {
    return healthManager->dead;
}

void characterDamageReceiver::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                           float damageOverTimeAmount, float damageOverTimeRate,
                                                           bool damageOverTimeToDeath, int damageTypeID) {
    setDamageTargetOverTimeStateWithHealthManagement(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                                     damageOverTimeRate, damageOverTimeToDeath, damageTypeID);
}

void characterDamageReceiver::removeDamagetTargetOverTimeState() {
    healthManager->stopDamageOverTime();
}

void characterDamageReceiver::sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                                              bool sedateUntilReceiveDamage, float sedateDuration) {
    sedateCharacterithHealthManagement(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage,
                                       sedateDuration);
}

float characterDamageReceiver::getShieldAmountToLimit() {
    // Both tests are needed: the switch can be on with no shield system set, and a system can be
    // set with the switch off.
    if (!healthManager->useShield || !healthManager->mainShieldSystem) return -1;
    return healthManager->mainShieldSystem->getShieldAmountToLimit();
}

// Without a usable shield the amount is dropped silently. A caller can find that out beforehand
// from the -1 of `getShieldAmountToLimit`.
void characterDamageReceiver::addAuxShieldAmount(float amount) {
    if (healthManager->useShield && healthManager->mainShieldSystem)
        healthManager->mainShieldSystem->addAuxShieldAmount(amount);
}

void characterDamageReceiver::setShield(float amount) {
    healthManager->setShield(amount);
}

bool characterDamageReceiver::characterIsOnRagdollState() {
    return healthManager->characterIsOnRagdollState();
}

Ref<Transform> characterDamageReceiver::getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) {
    return healthManager->getTransformToAttachWeaponsByClosestPosition(positionToCheck);
}

// Expects a real health: the flag is raised without testing the argument, and from then on
// collisions read through it. A second call moves the part to another character and keeps its
// multiplier.
void characterDamageReceiver::setCharacter(Ref<SceneObject> characterObject, Ref<health> characterHealth) {
    character = characterObject;
    healthManager = characterHealth;
    characterAssigned = true;
    if (!VLM_Utils::isApplicationPlaying()) VLM_Utils::updateComponent(Ref<Component>(this));
}

void characterDamageReceiver::onCollisionEnter(const Collision& collision) {
    // The flag is tested first because `healthManager` may still be null before assignment. Once
    // the character is dead, neither report below is made.
    if (!characterAssigned || healthManager->dead) return;

    // The two settings are independent, so one collision can be reported both ways. No damage is
    // worked out here and the multiplier is not applied; the health gets the raw relative
    // velocity.
    if (healthManager->advancedSettings.ragdollCanReceiveDamageOnImpact)
        healthManager->setRagdollImpactReceivedInfo(collision.relativeVelocity, collision.collider);
    if (healthManager->receiveDamageFromCollisionsEnabled)
        healthManager->setImpactReceivedInfo(collision.relativeVelocity);
}

}  // namespace Velmora
