/*
 * Turns requests about an object, such as to hurt, heal, refill, push, blow up, alert or attach
 * it, into calls on the component that can carry them out. Damage and identity go through
 * getHealthManagement, player stats through the player's hub, pushes through rigidbodies and
 * ragdolls. A missing object or component mostly ends in no action or a neutral answer such as 0,
 * false, null or -1, so callers can pass whatever they hit. Several ...ToPick functions return how
 * much of an amount still fits and book it as pending. setExplosion builds on the damage, timed
 * effect and push functions for each collider in its radius.
 */
#include "framework/Health/applyDamage.h"

#include <cmath>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/oxygenSystem.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/ExperienceSystem/playerExperienceSystem.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Gravity/parentAssignedSystem.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Health/healthManagement.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryWeightManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Vehicles/VLMRiderSocketSystem.h"
#include "framework/Vehicles/VLMSimpleRiderSystem.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/VendorSystem/currencySystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Below this a direction of an implosion counts as none.
constexpr float minimumImplosionDistance = 0.00001f;
/// The explosion's engine force lifts what it throws by this much.
constexpr float explosionUpwardModifier = 3;

// Accepts null, so callers need to test just the result. A null answer means that this very object
// carries no characterDamageReceiver; it says nothing about other kinds of receiver, which
// getHealthManagement finds.
Ref<characterDamageReceiver> bodyPartOf(const Ref<SceneObject>& object) {
    return object ? object->getComponent<characterDamageReceiver>() : nullptr;
}

// Returns the body only when forces can move it: a kinematic body ignores addForce and so counts
// as none. Code that must tell a kinematic body from a missing one has to look at the component
// itself, as applyForce and pushAnyCharacter do.
Ref<Rigidbody> movableBody(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    const Ref<Rigidbody> body = object->getComponent<Rigidbody>();
    return body && !body->isKinematic() ? body : nullptr;
}

// The spelling must match exactly, and the tags used in this code mix cases: "Player" has a
// capital, "enemy" and "friend" don't.
bool isTaggedCharacter(const SceneObject& character, std::initializer_list<const char*> tags) {
    for (const char* tag : tags)
        if (character.tag() == tag) return true;
    return false;
}

// Multiplying by the mass cancels the division by mass that an impulse undergoes, so the force is
// in effect a change of speed. With a unit direction and a force of 10, a body of mass 2 gets an
// impulse of 20 and one of mass 50 gets 500, and both gain a speed of 10.
void impulse(Rigidbody& body, Vec3 direction, float force) {
    body.addForce(direction * force * body.mass(), ForceMode::Impulse);
}

// Looks at the object itself and not at the vehicle that a part belongs to. getVehicleHUDManager
// asks the receiver instead and is the one to use for parts.
Ref<vehicleHUDManager> vehicleHubOf(const Ref<SceneObject>& object) {
    return object ? object->getComponent<vehicleHUDManager>() : nullptr;
}

// The energy functions ask this component first. An object that has it is handled through its
// powers, and the receiver or the vehicle hub is the fallback; checkIfMaxEnergy is the exception,
// as it also asks the receiver when the powers aren't full.
Ref<otherPowers> powersOf(const Ref<SceneObject>& object) {
    return object ? object->getComponent<otherPowers>() : nullptr;
}

/// Grants the smaller of the gap and the amount and reserves it, or nothing when there is no gap.
template <class Reserve>
float reserve(float gap, float amount, bool logGap, bool logGranted, Reserve&& addPending) {
    // With a gap of 30, an amount of 50 grants 30 and an amount of 20 grants 20. A full target has
    // a gap of 0, gets 0 and has nothing booked. The two flags affect the log alone, not the
    // result.
    if (gap <= 0) return 0;
    if (logGap) Log::debug("amount to refill {}", gap);
    const float granted = std::min(gap, amount);
    if (logGranted) Log::debug("{}", granted);
    addPending(granted);
    return granted;
}

}  // namespace

// Damage, kill and timed effects.

void applyDamage::checkHealth(Ref<SceneObject> objectToDamage, const damageSettings& hit) {
    // The result is dropped here. A caller that must know whether the object could take the hit at
    // all calls checkCanBeDamaged instead.
    checkCanBeDamaged(objectToDamage, hit);
}

// Deals the hit as well as answering the question. True means that a receiver was found and given
// the hit, not that health was lost: what the receiver makes of shields and blocks isn't reported
// back.
bool applyDamage::checkCanBeDamaged(Ref<SceneObject> objectToDamage, const damageSettings& hit) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToDamage);
    if (!receiver) return false;
    // The arguments go by position, and neighbours share types: owner and projectile, a run of
    // bools, then two ints. A swapped pair would still compile and quietly change the hit, so keep
    // the order in step with setDamageWithHealthManagement.
    receiver->setDamageWithHealthManagement(
        hit.damageAmount, hit.direction, hit.position, hit.projectileOwner, hit.projectile, hit.damageConstant,
        hit.searchClosestWeakSpot, hit.ignoreShield, hit.ignoreDamageInScreen, hit.damageCanBeBlocked,
        hit.canActivateReactionSystemTemporally, hit.damageReactionID, hit.damageTypeID);
    return true;
}

void applyDamage::checkHealth(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                              Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                              bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                              bool canActivateReactionSystemTemporally, int damageReactionID, int damageTypeID) {
    // The literal true stands for damageCanBeBlocked, which this overload doesn't offer. A hit
    // that must not be blockable has to go through checkCanBeDamaged or a damageSettings value.
    checkCanBeDamaged(projectile, objectToDamage, damageAmount, direction, position, projectileOwner, damageConstant,
                      searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, true,
                      canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}

bool applyDamage::checkCanBeDamaged(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                                    Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner,
                                    bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield,
                                    bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                    bool canActivateReactionSystemTemporally, int damageReactionID, int damageTypeID) {
    // Repacks the long argument list by name, so both forms share one path to the receiver. A
    // field added to damageSettings keeps its default here until it is added to this list too, in
    // the order in which the struct declares it.
    return checkCanBeDamaged(objectToDamage,
                             {.projectile = projectile,
                              .damageAmount = damageAmount,
                              .direction = direction,
                              .position = position,
                              .projectileOwner = projectileOwner,
                              .damageConstant = damageConstant,
                              .searchClosestWeakSpot = searchClosestWeakSpot,
                              .ignoreShield = ignoreShield,
                              .ignoreDamageInScreen = ignoreDamageInScreen,
                              .damageCanBeBlocked = damageCanBeBlocked,
                              .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                              .damageReactionID = damageReactionID,
                              .damageTypeID = damageTypeID});
}

void applyDamage::checkToDamageVLMCharacterExternally(float damageAmount, Ref<SceneObject> character,
                                                      Ref<SceneObject> attacker) {
    if (!character) return;
    // There is no real impact to describe, so the character's own position and a fixed direction
    // along the z axis take its place. Fields not named here keep the defaults of damageSettings.
    checkCanBeDamaged(character, {.damageAmount = damageAmount,
                                  .direction = {0, 0, 1},
                                  .position = character->transform().position(),
                                  .projectileOwner = attacker});
}

// Goes straight to the receiver's kill call and not through the damage path, so no amount, shield
// flag or damage type takes part. setExplosion uses it in place of damage when killObjectsInRadius
// is set.
void applyDamage::killCharacter(Ref<SceneObject> projectile, Ref<SceneObject> objectToKill, Vec3 direction,
                                Vec3 position, Ref<SceneObject> attacker, bool damageConstant) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToKill))
        receiver->killCharacterWithHealthManagement(projectile, direction, position, attacker, damageConstant);
}

// For a death with no source: the receiver gets no projectile, direction or attacker from here, so
// pass them to the longer overload when they are known.
void applyDamage::killCharacter(Ref<SceneObject> objectToKill) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToKill))
        receiver->killCharacterWithHealthManagement();
}

// No timer is kept here. Delay, duration and rate are handed to the receiver, and
// removeDamagetTargetOverTimeState is the counterpart that ends the effect early.
void applyDamage::setDamageTargetOverTimeState(Ref<SceneObject> objectToDamage, float damageOverTimeDelay,
                                               float damageOverTimeDuration, float damageOverTimeAmount,
                                               float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToDamage))
        receiver->setDamageTargetOverTimeStateWithHealthManagement(damageOverTimeDelay, damageOverTimeDuration,
                                                                   damageOverTimeAmount, damageOverTimeRate,
                                                                   damageOverTimeToDeath, damageTypeID);
}

void applyDamage::removeDamagetTargetOverTimeState(Ref<SceneObject> objectToDamage) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToDamage))
        receiver->removeDamagetTargetOverTimeStateWithHealthManagement();
}

void applyDamage::sedateCharacter(Ref<SceneObject> objectToSedate, Vec3 position, float sedateDelay,
                                  bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage, float sedateDuration) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToSedate))
        receiver->sedateCharacterithHealthManagement(position, sedateDelay, useWeakSpotToReduceDelay,
                                                     sedateUntilReceiveDamage, sedateDuration);
}

// Health, shield and fuel through the receiver.

void applyDamage::setHeal(float healAmount, Ref<SceneObject> objectToHeal) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToHeal))
        receiver->setHealWithHealthManagement(healAmount);
}

void applyDamage::setShield(float shieldAmount, Ref<SceneObject> objectToCharge) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToCharge))
        receiver->setShieldWithHealthManagement(shieldAmount);
}

void applyDamage::setFuel(float fuelAmount, Ref<SceneObject> vehicle) {
    if (const Ref<healthManagement> receiver = getHealthManagement(vehicle))
        receiver->setFuelWithHealthManagement(fuelAmount);
}

void applyDamage::removeFuel(float fuelAmount, Ref<SceneObject> vehicle) {
    if (const Ref<healthManagement> receiver = getHealthManagement(vehicle))
        receiver->removeFuelWithHealthManagement(fuelAmount);
}

// An object without a receiver counts as not dead, so false is no proof of a living character.
// setSeekerProjectileInfo depends on this: a tagged object that has no receiver stays among its
// candidates.
bool applyDamage::checkIfDead(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->checkIfDeadWithHealthManagement();
}

// For objects whose receiver sits further down the hierarchy. One receiver is asked, the one that
// the search returns, even if several children have their own.
bool applyDamage::checkIfDeadOnObjectChilds(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return false;
    const Ref<healthManagement> receiver = objectToCheck->getComponentInChildren<healthManagement>();
    return receiver && receiver->checkIfDeadWithHealthManagement();
}

// False means either that there is room for health or that the object has no receiver, so it isn't
// enough to conclude that healing would do something.
bool applyDamage::checkIfMaxHealth(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->checkIfMaxHealthWithHealthManagement();
}

// 0 stands both for no health left and for no receiver. Use objectCanBeDamaged first where the two
// must be told apart.
float applyDamage::getCurrentHealthAmount(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getCurrentHealthAmountWithHealthManagement() : 0;
}

float applyDamage::getMaxHealthAmount(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getMaxHealthAmountWithHealthManagement() : 0;
}

float applyDamage::getAuxHealthAmount(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getAuxHealthAmountWithHealthManagement() : 0;
}

void applyDamage::addAuxHealthAmount(Ref<SceneObject> objectToCheck, float amount) {
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToCheck))
        receiver->addAuxHealthAmountWithHealthManagement(amount);
}

// Here the limit is left to the receiver, while the shield, fuel, energy, stamina and oxygen
// versions work out the grant in this code through reserve.
float applyDamage::getHealthAmountToPick(Ref<SceneObject> objectToCheck, float amount) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getHealthAmountToPickWithHealthManagement(amount) : 0;
}

// Reads the characterDamageReceiver directly, so an object without one gets 0 whatever other
// receiver it has. With 40 missing and a pickup of 100, 40 is booked on the part and returned.
float applyDamage::getShieldAmountToPick(Ref<SceneObject> objectToCheck, float amount) {
    const Ref<characterDamageReceiver> part = bodyPartOf(objectToCheck);
    if (!part) return 0;
    return reserve(part->getShieldAmountToLimit(), amount, true, true,
                   [&](float granted) { part->addAuxShieldAmount(granted); });
}

float applyDamage::getCurrentFuelAmount(Ref<SceneObject> vehicle) {
    const Ref<healthManagement> receiver = getHealthManagement(vehicle);
    return receiver ? receiver->getCurrentFuelAmountWithHealthManagement() : 0;
}

bool applyDamage::checkIfMaxFuel(Ref<SceneObject> vehicle) {
    const Ref<healthManagement> receiver = getHealthManagement(vehicle);
    return receiver && receiver->checkIfMaxFuelWithHealthManagement();
}

// Asks the hub on the object itself, whereas getCurrentFuelAmount goes through the receiver. For a
// part that has a receiver but no hub, the current amount may be known while the maximum comes
// back as 0.
float applyDamage::getMaxFuelAmount(Ref<SceneObject> vehicle) {
    const Ref<vehicleHUDManager> hub = vehicleHubOf(vehicle);
    return hub ? hub->maxFuelAmount : 0;
}

float applyDamage::getAuxFuelAmount(Ref<SceneObject> vehicle) {
    const Ref<vehicleHUDManager> hub = vehicleHubOf(vehicle);
    return hub ? hub->auxFuelAmount : 0;
}

void applyDamage::addAuxFuelAmount(Ref<SceneObject> vehicle, float amount) {
    if (const Ref<vehicleHUDManager> hub = vehicleHubOf(vehicle)) hub->addAuxFuelAmount(amount);
}

// With room for 15 and 50 on offer, 15 is booked as pending on the hub and returned, which tells
// the caller that 35 are left over. Adding the fuel itself is a separate call, setFuel.
float applyDamage::getFuelAmountToPick(Ref<SceneObject> vehicle, float amount) {
    const Ref<vehicleHUDManager> hub = vehicleHubOf(vehicle);
    if (!hub) return 0;
    return reserve(hub->getFuelAmountToLimit(), amount, true, true,
                   [&](float granted) { hub->addAuxFuelAmount(granted); });
}

// Energy.

void applyDamage::setEnergy(float energyAmount, Ref<SceneObject> objectToCharge) {
    // Powers and receiver are alternatives: the else keeps an object that has both from being
    // given the same energy twice. getEnergy is called for its effect, with the amount to take in,
    // and not to read a value.
    if (const Ref<otherPowers> powers = powersOf(objectToCharge))
        powers->getEnergy(energyAmount);
    else if (const Ref<healthManagement> receiver = getHealthManagement(objectToCharge))
        receiver->setEnergyWithHealthManagement(energyAmount);
}

void applyDamage::removeEnergy(float energyAmount, Ref<SceneObject> objectToDrain) {
    if (const Ref<otherPowers> powers = powersOf(objectToDrain))
        powers->removeEnergy(energyAmount);
    else if (const Ref<healthManagement> receiver = getHealthManagement(objectToDrain))
        receiver->removeEnergyWithHealthManagement(energyAmount);
}

// Uses the same order as setEnergy and removeEnergy, powers first and then the receiver, so the
// value is read from the side that those calls change.
float applyDamage::getCurrentEnergyAmount(Ref<SceneObject> objectToCheck) {
    if (const Ref<otherPowers> powers = powersOf(objectToCheck)) return powers->getCurrentEnergyAmount();
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getCurrentEnergyAmountWithHealthManagement() : 0;
}

// For a vehicle the limit is the hub's maxBoostAmount. The current amount comes through the
// receiver instead, so an object with a receiver but neither powers nor a hub can report a current
// amount next to a maximum of 0.
float applyDamage::getMaxEnergyAmount(Ref<SceneObject> objectToCheck) {
    if (const Ref<otherPowers> powers = powersOf(objectToCheck)) return powers->getMaxEnergyAmount();
    const Ref<vehicleHUDManager> hub = vehicleHubOf(objectToCheck);
    return hub ? hub->maxBoostAmount : 0;
}

float applyDamage::getAuxEnergyAmount(Ref<SceneObject> objectToCheck) {
    if (const Ref<otherPowers> powers = powersOf(objectToCheck)) return powers->auxPowerAmount;
    const Ref<vehicleHUDManager> hub = vehicleHubOf(objectToCheck);
    return hub ? hub->auxPowerAmount : 0;
}

// Must choose in the same order as getAuxEnergyAmount. Otherwise an object with both powers and a
// vehicle hub would have its pending energy booked on one and read from the other.
void applyDamage::addAuxEnergyAmount(Ref<SceneObject> objectToCheck, float amount) {
    if (const Ref<otherPowers> powers = powersOf(objectToCheck))
        powers->addAuxEnergyAmount(amount);
    else if (const Ref<vehicleHUDManager> hub = vehicleHubOf(objectToCheck))
        hub->addAuxEnergyAmount(amount);
}

// Full powers settle the answer at once, but powers with room don't: the receiver is still asked,
// so an object with both counts as full when either says so. A character at 80 of 100 without a
// receiver gives false.
bool applyDamage::checkIfMaxEnergy(Ref<SceneObject> objectToCheck) {
    const Ref<otherPowers> powers = powersOf(objectToCheck);
    if (powers && powers->getCurrentEnergyAmount() >= powers->getMaxEnergyAmount()) return true;
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->checkIfMaxEnergyWithHealthManagement();
}

float applyDamage::getEnergyAmountToPick(Ref<SceneObject> objectToCheck, float amount) {
    // A character's powers answer alone, even when they have no room.
    if (const Ref<otherPowers> powers = powersOf(objectToCheck))
        return reserve(powers->getEnergyAmountToLimit(), amount, true, false,
                       [&](float granted) { powers->addAuxEnergyAmount(granted); });
    const Ref<vehicleHUDManager> hub = vehicleHubOf(objectToCheck);
    if (!hub) return 0;
    return reserve(hub->getEnergyAmountToLimit(), amount, false, false,
                   [&](float granted) { hub->addAuxEnergyAmount(granted); });
}

// Searches just the object itself, not its parents or children, so a collider on a limb leads to a
// receiver only if that limb carries one. A null object and a missing receiver give the same null,
// which the callers take as nothing to do.
Ref<healthManagement> applyDamage::getHealthManagement(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return nullptr;
    return objectToCheck->getComponent<healthManagement>();
}

// Player stats.

namespace {

// The hub must sit on the object that is passed. With a limb or another child nothing is found,
// and the stat functions below then skip the change without a message.
Ref<playerComponentsManager> hubOf(const Ref<SceneObject>& object) {
    return object ? object->getComponent<playerComponentsManager>() : nullptr;
}

/// A draw between both ends, rounded half to even.
float randomWholeAmount(Vec2 range) {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4. If draws are spread evenly, the
    // ends of the range come up about half as often as the values between: for 1 to 3, 1 covers
    // draws up to 1.5, 2 covers 1.5 to 2.5 and 3 the rest.
    return std::nearbyint(Random::range(range.x, range.y));
}

/// Spawns a pickup of that amount at the transform, scatters it within the radius and throws it about.
bool spawnInventoryPickup(inventoryManager& inventory, const inventoryInfo& record, int amount,
                          Ref<Transform> spawnPosition, float forceAmount, float maxRadiusToInstantiate,
                          ForceMode forceMode, float forceRadius) {
    // The prefab comes from the character's inventory, but the spawning is done by the scene's
    // inventoryListManager. Without one in the scene nothing appears and the result is false.
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    if (!catalogue) return false;
    const Ref<SceneObject> pickup = catalogue->spawnInventoryObject(
        inventory.getInventoryPrefab(record.inventoryGameObject), spawnPosition, amount, record);
    if (!pickup) return false;

    Transform& place = pickup->transform();
    // The random offset has a length of at most 1 before scaling, so the pickup ends up no further
    // than the radius from where it was spawned. A radius of 0 leaves it in place.
    place.setPosition(place.position() + Random::insideUnitSphere() * maxRadiusToInstantiate);
    // The blast is centred on the original spawn point, so the offset applied just before decides
    // which way the pickup flies. A pickup without a rigidbody simply stays where it is and still
    // counts as spawned.
    if (const Ref<Rigidbody> body = pickup->getComponent<Rigidbody>())
        body->addExplosionForce(forceAmount, spawnPosition->position(), forceRadius, 1, forceMode);
    return true;
}

}  // namespace

void applyDamage::setMoney(float amount, Ref<SceneObject> character, bool useMoneyRandomRange, Vec2 moneyRandomRange) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainCurrencySystem) return;
    // The draw replaces the amount that was passed and isn't added to it, so callers that use the
    // range can pass any amount.
    if (useMoneyRandomRange) amount = randomWholeAmount(moneyRandomRange);
    hub->mainCurrencySystem->increaseTotalMoneyAmount(amount, 0);
}

void applyDamage::setStamina(float amount, Ref<SceneObject> character, bool refillFullStamina) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainStaminaSystem) return;
    staminaSystem& stamina = *hub->mainStaminaSystem;
    // A full refill ignores the amount passed in: at 35 of an original 100 it becomes 65. When
    // nothing is missing the function returns early, so getStamina isn't called with 0 or a
    // negative amount.
    if (refillFullStamina) {
        amount = stamina.originalStaminaAmount - stamina.staminaAmount;
        if (amount <= 0) return;
    }
    stamina.getStamina(amount);
}

void applyDamage::setOxygen(float amount, Ref<SceneObject> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainOxygenSystem) hub->mainOxygenSystem->getOxygen(amount);
}

void applyDamage::refillFullOxygen(Ref<SceneObject> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainOxygenSystem) hub->mainOxygenSystem->refillOxygen(0);
}

void applyDamage::setExperience(float amount, Ref<SceneObject> character, Ref<Transform> objectTransform,
                                bool useExperienceRandomRange, Vec2 experienceRandomRange) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainPlayerExperienceSystem) return;
    if (useExperienceRandomRange) amount = randomWholeAmount(experienceRandomRange);
    // The cast cuts off the fraction of a passed amount, so 12.9 gives 12. A drawn amount is whole
    // already and loses nothing.
    hub->mainPlayerExperienceSystem->getExperienceAmount(static_cast<int>(amount), objectTransform, true, "");
}

void applyDamage::setExperienceMultiplier(float multiplier, Ref<SceneObject> character, float duration) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainPlayerExperienceSystem)
        hub->mainPlayerExperienceSystem->setExperienceMultiplier(multiplier, duration);
}

// Fractions are cut off, not rounded: 1.9 gives 1 point and 0.9 gives none.
void applyDamage::setSkillPoints(float amount, Ref<SceneObject> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainPlayerExperienceSystem)
        hub->mainPlayerExperienceSystem->getSkillPoints(static_cast<int>(amount));
}

void applyDamage::increaseInventoryBagWeight(float weight, Ref<SceneObject> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainInventoryWeightManager) hub->mainInventoryWeightManager->increaseInventoryBagWeight(weight);
}

void applyDamage::increaseStrengthAmountAndUpdateStat(float strength, Ref<SceneObject> character) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainGrabObjects) hub->mainGrabObjects->increaseStrengthAmountAndUpdateStat(strength);
}

// The grant goes into the pending amount. setStamina is the separate call that gives the stamina
// itself, so a pickup needs both.
float applyDamage::getStaminaAmountToPick(Ref<SceneObject> character, float amount) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainStaminaSystem) return 0;
    staminaSystem& stamina = *hub->mainStaminaSystem;
    return reserve(stamina.getStaminaAmountToLimit(), amount, true, true,
                   [&](float granted) { stamina.addAuxStaminaAmount(granted); });
}

float applyDamage::getOxygenAmountToPick(Ref<SceneObject> character, float amount) {
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainOxygenSystem) return 0;
    oxygenSystem& oxygen = *hub->mainOxygenSystem;
    return reserve(oxygen.getOxygenAmountToLimit(), amount, false, false,
                   [&](float granted) { oxygen.addAuxOxygenAmount(granted); });
}

namespace {

/// Logs the gap and what is granted, and reserves it when it is above 0.
template <class Reserve>
float reserveAmmo(float gap, float amount, Reserve&& addPending) {
    // Unlike reserve, this has no early return for a full weapon, so the gap and the result are
    // logged even at 0. With a gap of 12 and 30 offered it books and returns 12; with a gap of 0
    // it returns 0 and books nothing.
    Log::debug("amount to refill {}", gap);
    const float granted = std::min(gap, amount);
    Log::debug("{}", granted);
    if (granted > 0) addPending(granted);
    return granted;
}

}  // namespace

float applyDamage::getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weaponsManager,
                                                   const std::string& weaponName, float amount) {
    if (!weaponsManager) return 0;
    // The last enabled match wins.
    Ref<IKWeaponSystem> candidate;
    // Loops over a copy of the list, so a change to weaponsList during the loop can't upset the
    // iteration. Null entries and weapons that aren't enabled are passed over.
    for (const Ref<IKWeaponSystem>& weapon : List<Ref<IKWeaponSystem>>(weaponsManager->weaponsList))
        if (weapon && weapon->weaponEnabled && weapon->getWeaponSystemName() == weaponName) candidate = weapon;
    if (!candidate || !candidate->weaponSystemManager) return 0;

    playerWeaponSystem& firing = *candidate->weaponSystemManager;
    // A weapon that can't take more ammunition is turned away here, before its limit is worked out
    // or anything is logged or booked.
    if (!firing.canIncreaseRemainAmmo()) return 0;
    return reserveAmmo(static_cast<float>(firing.ammoAmountToMaximumLimit()), amount,
                       [&](float granted) { firing.addAuxRemainAmmo(static_cast<int>(granted)); });
}

float applyDamage::getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weaponSystem,
                                                    const std::string& weaponName, float amount) {
    if (!weaponSystem) return 0;
    // -1 marks no match. The loop doesn't stop at the first match, so of several enabled weapons
    // with this name the last one is used, as with the player's weapons.
    int candidate = -1;
    for (int i = 0; i < weaponSystem->weapons.count(); i++)
        if (weaponSystem->weapons[i].enabled && weaponSystem->weapons[i].Name == weaponName) candidate = i;
    if (candidate < 0) return 0;

    // A reference into the vehicle's list and not a copy: the booking below has to land on the
    // weapon that the vehicle really uses.
    vehicleWeaponSystem::vehicleWeapons& weapon = weaponSystem->weapons[candidate];
    if (!weaponSystem->canIncreaseRemainAmmo(weapon)) return 0;
    return reserveAmmo(static_cast<float>(weaponSystem->ammoAmountToMaximumLimit(weapon)), amount,
                       [&](float granted) { weaponSystem->addAuxRemainAmmo(weapon, static_cast<int>(granted)); });
}

bool applyDamage::addInventoryExtraSpace(Ref<SceneObject> character, int extraSpace) {
    if (!character) {
        Log::warning(
            "WARNING: not character has being sent to the function to get inventory objects, make sure a player has "
            "been assigned");
        return true;
    }
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (hub && hub->mainInventoryManager) hub->mainInventoryManager->addInventoryExtraSpace(extraSpace);
    return false;
}

// Stores what fits and drops the rest as a pickup. For a given character, true means that the full
// amount went into the inventory. False covers failures and refusals as well as amounts that were
// partly or wholly spawned, so it doesn't mean that nothing was handed out.
bool applyDamage::giveInventoryObjectToCharacter(Ref<SceneObject> character, const std::string& inventoryObjectName,
                                                 int amount, Ref<Transform> spawnPosition, float forceAmount,
                                                 float maxRadiusToInstantiate, ForceMode forceMode, float forceRadius,
                                                 bool spawnAllInventoryObjects) {
    if (!character) {
        Log::warning(
            "WARNING: not character has being sent to the function to get inventory objects, make sure a player has "
            "been assigned");
        return true;
    }
    const Ref<playerComponentsManager> hub = hubOf(character);
    if (!hub || !hub->mainInventoryManager) return false;
    inventoryManager& inventory = *hub->mainInventoryManager;

    // The name is checked before its record is fetched. The record must also have its
    // inventoryGameObject, because both the test for room and the spawning further down work from
    // it.
    const Shared<inventoryInfo> found = inventory.existInventoryInfoFromName(inventoryObjectName)
                                            ? inventory.getInventoryInfoByName(inventoryObjectName)
                                            : nullptr;
    if (!found || !found->inventoryGameObject) {
        Log::warning(
            "WARNING: Inventory object called {} not found or is not configured properly in the inventory "
            "list manager",
            inventoryObjectName);
        return false;
    }
    // Works on a copy, as the amount is changed here and again before spawning; writing through
    // the shared pointer would change the inventory's own record.
    inventoryInfo record = *found;
    record.amount = amount;
    // Both questions are asked before tryToPickUpObject changes the contents. Being full matters
    // only if the object can't be stored, where it decides between refusing and spawning.
    const bool full = inventory.isInventoryFull();
    const bool canBeStored = inventory.checkIfObjectCanBeStored(record.inventoryGameObject, amount);

    int rest = amount;
    // Of 10 with 6 stored, the screen gets the name with "x 6", the rest becomes 4 and those are
    // spawned below. A single stored object is announced as "Stored" instead. With
    // spawnAllInventoryObjects both this branch and the refusal are skipped and the full amount is
    // spawned.
    if (canBeStored && !spawnAllInventoryObjects) {
        const int stored = inventory.tryToPickUpObject(record);
        if (stored > 0 && hub->mainPickUpsScreenInfo)
            hub->mainPickUpsScreenInfo->recieveInfo(stored >= 2 ? fmt::format("{} x {}", record.Name, stored)
                                                                : record.Name + " Stored");
        // Only what was stored counts as given; the rest lies in the world instead of being lost.
        if (stored >= amount) return true;
        rest = amount - stored;
    } else if (full && !spawnAllInventoryObjects) {
        // A full inventory refuses outright and nothing is spawned. If there is no room for this
        // object although the inventory isn't full, control falls through and the whole amount
        // goes into the world.
        return false;
    }

    // The record must carry the rest and not the original amount, or the part that was already
    // stored would be handed out a second time.
    record.amount = rest;
    spawnInventoryPickup(inventory, record, rest, spawnPosition, forceAmount, maxRadiusToInstantiate, forceMode,
                         forceRadius);
    return false;
}

// Forces and pushes.

bool applyDamage::canApplyForce(Ref<SceneObject> objectToCheck) {
    // True guarantees a movable Rigidbody on the object itself, and setExplosion relies on that
    // when it dereferences the component right after. Parts of characters tagged Player, enemy or
    // friend are refused even when dead or in ragdoll; applyForce is the finer test for those.
    if (!movableBody(objectToCheck)) return false;
    const Ref<characterDamageReceiver> part = bodyPartOf(objectToCheck);
    if (!part || !part->character) return true;
    return !isTaggedCharacter(*part->character, {"Player", "enemy", "friend"});
}

// Answers from the body part that was hit, whereas isCharacterInRagdollState takes the receiver's
// word. Objects that aren't body parts give false.
bool applyDamage::isRagdollActive(Ref<SceneObject> objectToCheck) {
    const Ref<characterDamageReceiver> part = bodyPartOf(objectToCheck);
    return part && part->characterIsOnRagdollState();
}

namespace {

/// The vehicle root's body that a push on one of its parts moves, when it can move.
Ref<Rigidbody> vehicleBodyOf(const Ref<SceneObject>& object) {
    // The object must not be null; both functions that call this check it beforehand. The vehicle
    // of the part may be missing, as movableBody turns that into null.
    const Ref<vehicleDamageReceiver> part = object->getComponent<vehicleDamageReceiver>();
    return part ? movableBody(part->vehicle) : nullptr;
}

}  // namespace

// Applies nothing itself: it picks the body that a push on this object should move, and the caller
// does the pushing. Null means that the object must not be pushed or has nothing to push.
Ref<Rigidbody> applyDamage::applyForce(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return nullptr;
    const Ref<Rigidbody> body = objectToCheck->getComponent<Rigidbody>();
    if (!body) return vehicleBodyOf(objectToCheck);
    // A kinematic body on the object ends the search, even on a vehicle part. An object with no
    // body at all is different: there the vehicle's body can still be the answer.
    if (body->isKinematic()) return nullptr;

    const Ref<characterDamageReceiver> part = bodyPartOf(objectToCheck);
    if (!part) return objectToCheck->getComponent<vehicleDamageReceiver>() ? vehicleBodyOf(objectToCheck) : body;
    // The dead are tested before the tags, so a body is loose whatever character it belonged to.
    // Among the living, a Player isn't pushed, enemies and friends move only in ragdoll, and other
    // characters are moved by the body on their root instead of the limb that was hit.
    if (part->isCharacterDead()) return body;
    if (!part->character) return body;
    if (part->character->tag() == "Player") return nullptr;
    if (isTaggedCharacter(*part->character, {"enemy", "friend"}))
        return part->characterIsOnRagdollState() ? body : nullptr;
    return part->character->getComponent<Rigidbody>();
}

// Works with two strengths. Loose bodies, vehicles and the dead get an impulse of
// pushCharacterForce scaled by mass; living characters go through their ragdoll with
// pushCharacterRagdollForce. A living character that has no ragdoll isn't moved.
void applyDamage::pushAnyCharacter(Ref<SceneObject> objectToPush, float pushCharacterForce,
                                   float pushCharacterRagdollForce, Vec3 direction) {
    if (!objectToPush) return;
    const Ref<Rigidbody> own = objectToPush->getComponent<Rigidbody>();
    if (own && own->isKinematic()) return;
    // A vehicle part moves its vehicle, whether it has a body of its own or not.
    if (objectToPush->getComponent<vehicleDamageReceiver>()) {
        if (const Ref<Rigidbody> vehicleBody = vehicleBodyOf(objectToPush))
            impulse(*vehicleBody, direction, pushCharacterForce);
        return;
    }
    if (!own) return;
    const Ref<characterDamageReceiver> part = bodyPartOf(objectToPush);
    if (!part) {
        impulse(*own, direction, pushCharacterForce);
        return;
    }
    if (part->isCharacterDead()) {
        impulse(*own, direction, pushCharacterForce);
        return;
    }
    // The health component is reached through the part, which is what lets a hit on a limb topple
    // the whole character. The haveRagdoll setting and the manager are tested separately, because
    // the setting alone doesn't prove that a manager is assigned.
    const Ref<health> characterHealth = part->getHealthManager();
    if (characterHealth && characterHealth->advancedSettings.haveRagdoll && characterHealth->ragdollManager)
        characterHealth->ragdollManager->pushCharacter(direction * pushCharacterRagdollForce);
}

// Needs the health component on the object itself, so a limb without one does nothing here;
// pushAnyCharacter is the version for limbs. The direction isn't scaled, so its length is the
// strength of the push.
void applyDamage::pushCharacter(Ref<SceneObject> character, Vec3 direction) {
    const Ref<health> characterHealth = character ? character->getComponent<health>() : nullptr;
    if (characterHealth && characterHealth->advancedSettings.haveRagdoll && characterHealth->ragdollManager)
        characterHealth->ragdollManager->pushCharacter(direction);
}

void applyDamage::pushCharacterWithoutForce(Ref<SceneObject> character) {
    const Ref<health> characterHealth = character ? character->getComponent<health>() : nullptr;
    if (characterHealth && characterHealth->advancedSettings.haveRagdoll && characterHealth->ragdollManager)
        characterHealth->ragdollManager->pushCharacterWithoutForce();
}

// The pause is a lasting state, so follow this call with resumeCharacterGetUp at some point. That
// function clears the pause flag and nothing else that is set here.
void applyDamage::pushCharacterWithoutForceAndPauseGetUp(Ref<SceneObject> character) {
    const Ref<health> characterHealth = character ? character->getComponent<health>() : nullptr;
    if (!characterHealth || !characterHealth->advancedSettings.haveRagdoll || !characterHealth->ragdollManager) return;
    ragdollActivator& ragdoll = *characterHealth->ragdollManager;
    ragdoll.setForceRegularLayerState(true);
    ragdoll.pushCharacterWithoutForce();
    ragdoll.setCheckGetUpPausedState(true);
}

void applyDamage::resumeCharacterGetUp(Ref<SceneObject> character) {
    const Ref<health> characterHealth = character ? character->getComponent<health>() : nullptr;
    if (characterHealth && characterHealth->advancedSettings.haveRagdoll && characterHealth->ragdollManager)
        characterHealth->ragdollManager->setCheckGetUpPausedState(false);
}

// Judges by the settings alone and doesn't look at whether a ragdoll manager is assigned.
// setExplosion asks this first and then calls pushRagdoll, which looks for the ragdollActivator by
// itself and does nothing without one.
bool applyDamage::checkIfCharacterCanBePushedOnExplosions(Ref<SceneObject> character) {
    const Ref<health> characterHealth = character ? character->getComponent<health>() : nullptr;
    return characterHealth && characterHealth->advancedSettings.haveRagdoll &&
           characterHealth->advancedSettings.allowPushCharacterOnExplosions;
}

// Takes the ragdollActivator straight from the object, without the health component and its
// haveRagdoll setting that pushCharacter insists on. The length of the direction is again the
// strength.
void applyDamage::pushRagdoll(Ref<SceneObject> character, Vec3 direction) {
    if (!character) return;
    if (const Ref<ragdollActivator> ragdoll = character->getComponent<ragdollActivator>())
        ragdoll->pushCharacter(direction);
}

bool applyDamage::isCharacterInRagdollState(Ref<SceneObject> character) {
    const Ref<healthManagement> receiver = getHealthManagement(character);
    return receiver && receiver->isCharacterInRagdollState();
}

Ref<Transform> applyDamage::getCharacterRootMotionTransform(Ref<SceneObject> character) {
    const Ref<healthManagement> receiver = getHealthManagement(character);
    return receiver ? receiver->getCharacterRootMotionTransform() : nullptr;
}

// An object without a ragdoll gives nullopt, so a caller can tell it from a ragdoll whose collider
// list is empty.
std::optional<List<int>> applyDamage::getBodyColliderLayerList(Ref<SceneObject> character) {
    const Ref<ragdollActivator> ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return std::nullopt;
    List<int> layers;
    // A missing collider still gets an entry, 0, to keep positions in step with
    // getBodyColliderList. Layers are restored by index, so a skipped entry would shift each later
    // layer onto the wrong collider.
    for (const Ref<Collider>& collider : ragdoll->getBodyColliderList())
        layers.add(collider ? collider->object().layer() : 0);
    return layers;
}

void applyDamage::setBodyColliderLayerList(Ref<SceneObject> character, const List<int>& layers) {
    const Ref<ragdollActivator> ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return;
    // Takes a list as saved by getBodyColliderLayerList and matches it by position alone. The
    // ragdoll must therefore return its colliders in the same order as when the list was saved.
    const List<Ref<Collider>>& colliders = ragdoll->getBodyColliderList();
    // A shorter list than the body's is a caller's mistake; what it covers is still restored.
    for (int index = 0; index < colliders.count() && index < layers.count(); index++)
        if (colliders[index]) colliders[index]->object().setLayer(layers[index]);
}

// Overwrites the layers without keeping the old ones. Save them with getBodyColliderLayerList
// first if they have to come back.
void applyDamage::setBodyColliderLayerList(Ref<SceneObject> character, int layer) {
    const Ref<ragdollActivator> ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return;
    for (const Ref<Collider>& collider : ragdoll->getBodyColliderList())
        if (collider) collider->object().setLayer(layer);
}

// The explosion.

void applyDamage::setExplosion(const explosionSettings& explosion) {
    const Vec3 centre = explosion.explosionPosition;
    const LayerMask layers = explosion.userLayerMask ? explosion.layerToSearch : LayerMask::all;
    // Gives one entry per collider, not per object. An object with several colliders, or a
    // character with several limbs, therefore passes through the loop several times. Without
    // userLayerMask the layerToSearch value plays no part.
    const List<Ref<Collider>> colliders = Physics::overlapSphere(centre, explosion.explosionRadius, layers);
    const Ref<SceneObject> owner = explosion.explosionOwner;
    // Only the collider on the owner object itself: its body parts are still reached.
    const Ref<Collider> ownerCollider = owner ? owner->getComponent<Collider>() : nullptr;
    const Ref<SceneObject> projectile = explosion.projectile;
    // Scales the pull of an implosion on each axis and has no effect on an explosion. Without a
    // projectile, the scale of 1 leaves the pull as it is.
    const Vec3 projectileScale = projectile ? projectile->transform().localScale() : Vec3::one;
    // Several parts of a vehicle can lead to the same root body through applyForce, so the bodies
    // that have had their push are remembered for the length of this one explosion.
    List<Ref<Rigidbody>> vehiclesPushed;

    // Both flags can be set, and then both forces are applied. The force is multiplied by the
    // body's mass, so in modes that divide by mass, light and heavy bodies gain the same speed.
    auto pushBody = [&](Rigidbody& body, Vec3 objectPosition, float force) {
        if (explosion.isExplosive)
            body.addExplosionForce(force * body.mass(), centre, explosion.explosionRadius, explosionUpwardModifier,
                                   explosion.forceMode);
        if (explosion.isImplosive) {
            // A body right at the centre has no direction to be pulled in, so it gets zero instead
            // of a normalised vanishing vector. With the centre at the origin and a body at (3, 0,
            // 4), the distance is 5 and the pull (-0.6, 0, -0.8).
            const Vec3 toCentre = centre - objectPosition;
            const Vec3 pull = toCentre.length() > minimumImplosionDistance ? toCentre.normalized() : Vec3::zero;
            body.addForce(pull * projectileScale * force * body.mass(), explosion.forceMode);
        }
    };

    // The list is our own copy, but a hit may destroy what a later entry names.
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        if (!explosion.canDamageProjectileOwner && ownerCollider && collider == ownerCollider) continue;
        // Leaves out everything within the owner's transform, where the test above leaves out a
        // single collider. It needs explosionOwnerTransform; without one the flag has no effect.
        if (explosion.checkObjectsInsideExplosionOwner && explosion.explosionOwnerTransform &&
            collider->transform().isWithin(explosion.explosionOwnerTransform))
            continue;

        const Ref<SceneObject> target = Ref(collider->object());
        const Vec3 position = target->transform().position();
        // Points from the centre to the target for an explosion and back to the centre for an
        // implosion, so damage and ragdoll pushes follow the way the blast moves things. With both
        // flags set, the implosion decides this direction.
        Vec3 direction = (position - centre).normalized();
        if (explosion.isImplosive) direction = -direction;

        if (explosion.killObjectsInRadius) {
            killCharacter(projectile, target, -direction, position, owner, false);
        } else {
            // A target without a receiver takes no damage here, but the loop goes on with it, so
            // crates and other plain objects still get the event and the force below.
            checkHealth(target, {.projectile = projectile,
                                 .damageAmount = explosion.explosionDamage,
                                 .direction = direction,
                                 .position = position,
                                 .projectileOwner = owner,
                                 .searchClosestWeakSpot = false,
                                 .ignoreShield = explosion.ignoreShield,
                                 .damageTypeID = explosion.damageTypeID});
            if (explosion.pushCharacters && checkIfCharacterCanBePushedOnExplosions(target))
                pushRagdoll(target, direction);
            if (explosion.damageTargetOverTime)
                setDamageTargetOverTimeState(target, explosion.damageOverTimeDelay, explosion.damageOverTimeDuration,
                                             explosion.damageOverTimeAmount, explosion.damageOverTimeRate,
                                             explosion.damageOverTimeToDeath, explosion.damageTypeID);
        }
        // Runs after killing and damaging alike and doesn't depend on a receiver, so an object
        // that can't be hurt can still react to the blast through its own remoteEventSystem.
        if (explosion.checkForRemoteEventsOnObject)
            if (const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>())
                events->callRemoteEvent(explosion.remoteEventNameToActivate);

        const float force = explosion.explosionForce;
        // Two rules for who is pushed. With the flag, applyForce picks the body, which can be a
        // vehicle's or a character's root instead of the target's own. Without it, canApplyForce
        // admits loose bodies on the target itself and keeps out parts of characters tagged
        // Player, enemy or friend.
        if (explosion.applyExplosionForceToVehicles) {
            const Ref<Rigidbody> body = applyForce(target);
            // This continue ends the work on the collider, so the push has to stay the last step
            // of the loop. A step added after it would be skipped for targets with no body to push
            // and for vehicles already pushed.
            if (!body || vehiclesPushed.contains(body)) continue;
            const bool vehicle = isVehicle(target);
            // With a force of 500 and a multiplier of 3, a vehicle is pushed with 1500 and
            // anything else with 500, each then scaled by mass in pushBody.
            pushBody(*body, position, vehicle ? force * explosion.explosionForceToVehiclesMultiplier : force);
            // A vehicle is pushed once however many of its colliders are inside; anything else once per collider.
            if (vehicle) vehiclesPushed.add(body);
        } else if (canApplyForce(target)) {
            pushBody(*target->getComponent<Rigidbody>(), position, force);
        }
    }
}

void applyDamage::setExplosion(Vec3 explosionPosition, float explosionRadius, bool userLayerMask,
                               LayerMask layerToSearch, Ref<SceneObject> explosionOwner, bool canDamageProjectileOwner,
                               Ref<SceneObject> projectile, bool killObjectsInRadius, bool isExplosive,
                               bool isImplosive, float explosionDamage, bool pushCharacters,
                               bool applyExplosionForceToVehicles, float explosionForceToVehiclesMultiplier,
                               float explosionForce, ForceMode forceMode, bool checkObjectsInsideExplosionOwner,
                               Ref<Transform> explosionOwnerTransform, bool ignoreShield,
                               bool checkForRemoteEventsOnObject, const std::string& remoteEventNameToActivate,
                               int damageTypeID, bool damageTargetOverTime, float damageOverTimeDelay,
                               float damageOverTimeDuration, float damageOverTimeAmount, float damageOverTimeRate,
                               bool damageOverTimeToDeath) {
    // Does no work of its own beyond naming the arguments, so both forms behave alike. C++
    // requires the names in the order in which explosionSettings declares them, which matters when
    // a field is moved or added.
    setExplosion({.explosionPosition = explosionPosition,
                  .explosionRadius = explosionRadius,
                  .userLayerMask = userLayerMask,
                  .layerToSearch = layerToSearch,
                  .explosionOwner = explosionOwner,
                  .canDamageProjectileOwner = canDamageProjectileOwner,
                  .projectile = projectile,
                  .killObjectsInRadius = killObjectsInRadius,
                  .isExplosive = isExplosive,
                  .isImplosive = isImplosive,
                  .explosionDamage = explosionDamage,
                  .pushCharacters = pushCharacters,
                  .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
                  .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
                  .explosionForce = explosionForce,
                  .forceMode = forceMode,
                  .checkObjectsInsideExplosionOwner = checkObjectsInsideExplosionOwner,
                  .explosionOwnerTransform = explosionOwnerTransform,
                  .ignoreShield = ignoreShield,
                  .checkForRemoteEventsOnObject = checkForRemoteEventsOnObject,
                  .remoteEventNameToActivate = remoteEventNameToActivate,
                  .damageTypeID = damageTypeID,
                  .damageTargetOverTime = damageTargetOverTime,
                  .damageOverTimeDelay = damageOverTimeDelay,
                  .damageOverTimeDuration = damageOverTimeDuration,
                  .damageOverTimeAmount = damageOverTimeAmount,
                  .damageOverTimeRate = damageOverTimeRate,
                  .damageOverTimeToDeath = damageOverTimeToDeath});
}

// Noise.

void applyDamage::sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask noiseLayer, float decibels,
                                  bool forceNoiseDetection, bool /*showNoiseDetectionGizmo*/, int noiseID) {
    // Listeners are found by their colliders, so findObjectivesSystem must sit on the same object
    // as a collider in noiseLayer. The radius just picks who is told; the decibels and the forced
    // flag are passed on for the listener to weigh. One with several such colliders is told once
    // for each.
    const List<Ref<Collider>> colliders = Physics::overlapSphere(noisePosition, noiseRadius, noiseLayer);
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        if (const Ref<findObjectivesSystem> brain = collider->object().getComponent<findObjectivesSystem>())
            brain->checkNoisePosition(noisePosition, decibels, forceNoiseDetection, noiseID);
    }
}

Ref<SceneObject> applyDamage::sendNoiseSignalToClosestAI(float noiseRadius, Vec3 noisePosition, LayerMask noiseLayer,
                                                         float decibels, bool forceNoiseDetection,
                                                         bool /*showNoiseDetectionGizmo*/, int noiseID) {
    const List<Ref<Collider>> colliders = Physics::overlapSphere(noisePosition, noiseRadius, noiseLayer);
    Ref<Collider> closest;
    float closestDistance = 0;
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        // Measured to the transform's position and not to the nearest point of the collider, so
        // for large objects it is their origin that counts. Of two at the same distance, the first
        // found stays.
        const float distance = (collider->transform().position() - noisePosition).length();
        if (!closest || distance < closestDistance) {
            closest = collider;
            closestDistance = distance;
        }
    }
    if (!closest) return nullptr;
    // The nearest collider is settled before its findObjectivesSystem is looked up. If it has
    // none, the result is null and no other listener is told, so noiseLayer should be limited to
    // those that can hear.
    const Ref<findObjectivesSystem> brain = closest->object().getComponent<findObjectivesSystem>();
    if (!brain) return nullptr;
    brain->checkNoisePosition(noisePosition, decibels, forceNoiseDetection, noiseID);
    return Ref(closest->object());
}

// Identity.

Ref<Transform> applyDamage::getPlaceToShoot(Ref<SceneObject> objectToCheck) {
    // The aim point serves more than shooting: in setSeekerProjectileInfo it ends the sight line
    // and can be the result, and setObjectParentOnDetectedSurface uses it as the parent on vehicle
    // parts. It is null without a receiver.
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getPlaceToShootWithHealthManagement() : nullptr;
}

Ref<SceneObject> applyDamage::getPlaceToShootGameObject(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getPlaceToShootGameObjectWithHealthManagement() : nullptr;
}

bool applyDamage::isCharacter(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->isCharacterWithHealthManagement();
}

namespace {

/// A mount's rider system on the object or below it, or the one that a socket there points to.
Ref<VLMSimpleRiderSystem> riderSystemOf(const Ref<SceneObject>& object) {
    // A rider system found directly wins over a socket. The socket may have no rider system
    // assigned, so the result has to be checked even when a socket exists.
    if (!object) return nullptr;
    if (const Ref<VLMSimpleRiderSystem> rider = object->getComponentInChildren<VLMSimpleRiderSystem>()) return rider;
    const Ref<VLMRiderSocketSystem> socket = object->getComponentInChildren<VLMRiderSocketSystem>();
    return socket ? socket->riderSystem : nullptr;
}

}  // namespace

bool applyDamage::isVehicle(Ref<SceneObject> objectToCheck) {
    // A receiver has the last word, even when it says no. A mount without a receiver counts as a
    // vehicle just while it is being driven, so the answer can change from one call to the next,
    // and with it the force that setExplosion applies.
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToCheck))
        return receiver->isVehicleWithHealthManagement();
    const Ref<VLMSimpleRiderSystem> rider = riderSystemOf(objectToCheck);
    return rider && rider->isBeingDriven;
}

Ref<SceneObject> applyDamage::getVehicleDriver(Ref<SceneObject> objectToCheck) {
    // Follows the same two routes as isVehicle, and the two should be changed together. On the
    // rider route there is a driver to return only where isVehicle is true as well.
    if (const Ref<healthManagement> receiver = getHealthManagement(objectToCheck))
        return receiver->getVehicleDriverWithHealthManagement();
    const Ref<VLMSimpleRiderSystem> rider = riderSystemOf(objectToCheck);
    return rider && rider->isBeingDriven ? rider->getCurrentDriver() : nullptr;
}

Ref<SceneObject> applyDamage::getCharacterOrVehicle(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getCharacterOrVehicleWithHealthManagement() : nullptr;
}

Ref<SceneObject> applyDamage::getCharacter(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getCharacterWithHealthManagement() : nullptr;
}

Ref<SceneObject> applyDamage::getVehicle(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getVehicleWithHealthManagement() : nullptr;
}

// Tells whether a receiver exists and, unlike checkCanBeDamaged, deals no damage. It doesn't look
// at whether the object is dead.
bool applyDamage::objectCanBeDamaged(Ref<SceneObject> objectToCheck) {
    return getHealthManagement(objectToCheck) != nullptr;
}

// -1 and not 0 marks a missing hub, so test for a negative value before using the result as a
// length. getCharacterHeight does the same for an object without a playerController.
float applyDamage::getVehicleRadius(Ref<SceneObject> objectToCheck) {
    const Ref<vehicleHUDManager> hub = vehicleHubOf(objectToCheck);
    return hub ? hub->vehicleRadius : -1;
}

Ref<playerController> applyDamage::getPlayerControllerComponent(Ref<SceneObject> objectToCheck) {
    return objectToCheck ? objectToCheck->getComponent<playerController>() : nullptr;
}

float applyDamage::getCharacterHeight(Ref<SceneObject> objectToCheck) {
    const Ref<playerController> controller = getPlayerControllerComponent(objectToCheck);
    return controller ? controller->getCharacterHeight() : -1;
}

// Vehicle commands.

Ref<vehicleHUDManager> applyDamage::getVehicleHUDManager(Ref<SceneObject> objectToCheck) {
    // Goes through the receiver, so it can also be given a part whose receiver knows its vehicle,
    // while vehicleHubOf needs the hub on the object itself. The vehicle commands below all take
    // this route and do nothing when it ends in null.
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getVehicleHUDManagerWithHealthManagement() : nullptr;
}

void applyDamage::setVehicleInteractionTriggerState(Ref<SceneObject> vehicle, bool state) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle)) hub->setVehicleInteractionTriggerState(state);
}

void applyDamage::ejectAllPassengersFromVehicle(Ref<SceneObject> vehicle) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle)) hub->ejectFromVehicle();
}

void applyDamage::activateSelfDestructionOnVehicleExternally(Ref<SceneObject> vehicle, float delay) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle))
        hub->activateSelfDestructionOnVehicleExternally(delay);
}

// Restore with setOriginalGravityForce. That call takes no value, so the caller needn't remember
// the old force.
void applyDamage::setNewVehicleGravityForce(Ref<SceneObject> vehicle, float newValue) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle)) hub->setNewVehicleGravityForce(newValue);
}

void applyDamage::setOriginalGravityForce(Ref<SceneObject> vehicle) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle)) hub->setOriginalGravityForce();
}

void applyDamage::setReducedVehicleSpeed(Ref<SceneObject> vehicle, float speedMultiplier) {
    if (const Ref<vehicleHUDManager> hub = getVehicleHUDManager(vehicle)) hub->setReducedVehicleSpeed(speedMultiplier);
}

// Weak spots.

bool applyDamage::characterHasWeakSpotList(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->characterHasWeakSpotListWithHealthManagement();
}

// Gives a pointer and not a copy, so the caller doesn't own the list and shouldn't hold on to it.
// Null means that there is no receiver and must be checked before use.
const List<weakSpot>* applyDamage::getCharacterWeakSpotList(Ref<SceneObject> objectToCheck) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver ? receiver->getCharacterWeakSpotListWithHealthManagement() : nullptr;
}

bool applyDamage::checkIfWeakSpotListContainsTransform(Ref<SceneObject> object, Ref<Transform> transform) {
    const Ref<healthManagement> receiver = getHealthManagement(object);
    return receiver && receiver->checkIfWeakSpotListContainsTransformWithHealthManagement(transform);
}

bool applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Ref<SceneObject> objectToCheck,
                                                                     Vec3 collisionPosition,
                                                                     const List<std::string>& weakSpotNameList,
                                                                     float maxDistanceToWeakSpot) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    return receiver && receiver->checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
                           collisionPosition, weakSpotNameList, maxDistanceToWeakSpot);
}

Vec3 applyDamage::getClosestWeakSpotPositionToPosition(Ref<SceneObject> objectToCheck, Vec3 positionToCheck,
                                                       const List<std::string>& weakListNameToCheck,
                                                       bool checkWeakListName, float maxDistanceToBodyPart) {
    const Ref<healthManagement> receiver = getHealthManagement(objectToCheck);
    // This value marks a missing receiver, but it is also a real position in the world. Call
    // objectCanBeDamaged first when it isn't certain that the object has a receiver.
    if (!receiver) return {-1, -1, -1};
    return receiver->getClosestWeakSpotPositionToPositionWithHealthManagement(positionToCheck, weakListNameToCheck,
                                                                              checkWeakListName, maxDistanceToBodyPart);
}

// The homing target.

namespace {

/// How far past the attacker's own collider the sight line is cast again.
constexpr float passAttackerDistance = 0.2f;

bool isOnScreen(const engine::Camera& camera, Vec3 position, bool usingScreenSpaceCamera, Vec2 screenSize) {
    // z is the depth in front of the camera and must be above 0, because a point behind the camera
    // can also project to valid x and y. Viewport coordinates run from 0 to 1 at any resolution,
    // screen coordinates up to screenSize. A point exactly on an edge counts as outside.
    if (usingScreenSpaceCamera) {
        const Vec3 viewport = camera.worldToViewport(position);
        return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    }
    const Vec3 screen = camera.worldToScreen(position);
    return screen.z > 0 && screen.x > 0 && screen.x < screenSize.x && screen.y > 0 && screen.y < screenSize.y;
}

/// Whether a hit of the sight line counts as the target itself.
bool hitIsTarget(const RayHit& hit, const SceneObject& target) {
    // The first test accepts limbs and other children of the target. The second covers a hit whose
    // transform is missing or belongs to another object than the collider does.
    const Ref<Transform> hitTransform = hit.transform();
    if (hitTransform && hitTransform->isWithin(Ref(target.transform()))) return true;
    return hit.collider && &hit.collider->object() == &target;
}

}  // namespace

// Narrows the targets in stages: tagged objects, then those not dead and, if asked, on screen,
// then those in sight, then the nearest. Sight is tested from shootPosition, but nearness is
// measured from attackerPosition. Null means that no target was left.
Ref<SceneObject> applyDamage::setSeekerProjectileInfo(Vec3 shootPosition, const List<std::string>& tagToLocate,
                                                      bool usingScreenSpaceCamera, bool targetOnScreenForSeeker,
                                                      Ref<engine::Camera> mainCamera, LayerMask targetToDamageLayer,
                                                      Vec3 attackerPosition, bool checkIfAttackerLocatedOnRaycast,
                                                      Ref<Collider> attackerCollider) {
    List<Ref<SceneObject>> found;
    for (const std::string& tag : tagToLocate)
        for (const Ref<SceneObject>& object : findObjectsWithTag(tag)) found.add(object);
    const Vec2 screenSize = usingScreenSpaceCamera ? Vec2() : VLM_Utils::getScreenResolution();

    List<Ref<SceneObject>> candidates;
    for (const Ref<SceneObject>& object : found) {
        if (!object || checkIfDead(object)) continue;
        // With the on-screen rule set and no camera given, no candidate passes, so the search ends
        // without a target. An object's own position decides, not its aim point.
        if (targetOnScreenForSeeker && (!mainCamera || !isOnScreen(*mainCamera, object->transform().position(),
                                                                   usingScreenSpaceCamera, screenSize)))
            continue;
        candidates.add(object);
    }

    // Runs backwards because removeAt moves the later entries down by one. Going forwards, the
    // entry after each removed one would be skipped.
    for (int i = candidates.count() - 1; i >= 0; i--) {
        const Ref<Transform> aimPoint = getPlaceToShoot(candidates[i]);
        // Without an aim point there is no line to test, so the candidate stays in unchecked and
        // isn't dropped.
        if (!aimPoint) continue;
        const Vec3 toTarget = aimPoint->position() - shootPosition;
        // The ray ends at the aim point, so what lies behind the target can't hide it. If nothing
        // at all is hit, the line is free and the candidate stays.
        std::optional<RayHit> hit = Physics::castRay(shootPosition, toTarget, toTarget.length(), targetToDamageLayer);
        // The shot may start behind the attacker's own collider, which would then seem to hide
        // each target. The line is cast again from 0.2 beyond that hit, since starting at the hit
        // point itself could strike the same collider once more.
        if (checkIfAttackerLocatedOnRaycast && hit && attackerCollider && hit->collider == attackerCollider)
            hit = Physics::castRay(hit->point + toTarget.normalized() * passAttackerDistance, toTarget,
                                   engine::infinity, targetToDamageLayer);
        if (hit && !hitIsTarget(*hit, *candidates[i])) candidates.removeAt(i);
    }

    Ref<SceneObject> chosen;
    float chosenDistance = 0;
    for (const Ref<SceneObject>& candidate : candidates) {
        const float distance = (candidate->transform().position() - attackerPosition).length();
        // Strictly nearer wins, so of two at the same distance the first stays, which follows the
        // order of tagToLocate.
        if (!chosen || distance < chosenDistance) {
            chosen = candidate;
            chosenDistance = distance;
        }
    }
    if (!chosen) return nullptr;

    // Goes from the most fitting point to the least: the root motion transform of a ragdoll, then
    // the aim point, then the object itself. The last step ensures that a chosen target doesn't
    // turn into null just because it lacks the other two.
    if (isCharacterInRagdollState(chosen))
        if (const Ref<Transform> rootMotion = getCharacterRootMotionTransform(chosen)) return Ref(rootMotion->object());
    if (const Ref<Transform> aimPoint = getPlaceToShoot(chosen)) return Ref(aimPoint->object());
    return chosen;
}

// Surface attachment.

namespace {

/// The body part of the ragdoll nearest the position (strictly nearer wins), or null.
Ref<Transform> nearestBodyPart(ragdollActivator& ragdoll, Vec3 position) {
    // Parts without a transform are passed over. The result is null when the list is empty or no
    // part has a transform, and both callers handle that.
    Ref<Transform> nearest;
    float nearestDistance = 0;
    for (const ragdollActivator::bodyPart& part : ragdoll.getBodyPartsList()) {
        if (!part.transform) continue;
        const float away = distance(part.transform->position(), position);
        if (!nearest || away < nearestDistance) {
            nearest = part.transform;
            nearestDistance = away;
        }
    }
    return nearest;
}

void ignoreCollisionBetween(const Ref<SceneObject>& first, const SceneObject& second) {
    // Exempts one pair: the collider that getComponent returns on each object. If either has none,
    // nothing changes. The first object must not be null.
    const Ref<Collider> own = first->getComponent<Collider>();
    const Ref<Collider> other = second.getComponent<Collider>();
    if (own && other) Physics::ignoreCollision(*own, *other);
}

}  // namespace

// True means that the object is now parented to a limb. False also covers a successful attachment
// to something else, so it can't be read as a failure.
bool applyDamage::attachObjectToSurfaceFound(Ref<Transform> surfaceFound, Ref<SceneObject> objectToAttach,
                                             Vec3 positionToCheck, bool checkRagdoll) {
    if (!surfaceFound || !objectToAttach) return false;
    SceneObject& surface = surfaceFound->object();
    const Ref<characterDamageReceiver> part = surface.getComponent<characterDamageReceiver>();

    // Without a rigidbody on the surface no limb is looked for. A body part hands over to
    // checkParentToAssign, and a vehicle part passes on its vehicle's root, so the object travels
    // with the whole vehicle. On any other such surface the object's parent stays as it was.
    if (!surface.getComponent<Rigidbody>()) {
        if (part) {
            checkParentToAssign(objectToAttach, surfaceFound);
        } else if (const Ref<vehicleDamageReceiver> vehiclePart = surface.getComponent<vehicleDamageReceiver>()) {
            if (vehiclePart->vehicle) objectToAttach->transform().setParent(Ref(vehiclePart->vehicle->transform()));
        }
        return false;
    }
    // A body that isn't part of a character, such as a loose prop, becomes the parent itself, so
    // the object moves along with it.
    if (!part) {
        objectToAttach->transform().setParent(surfaceFound);
        return false;
    }

    Ref<Transform> limb;
    // Nearness is measured from two different places: with checkRagdoll from where the object is
    // now, otherwise from positionToCheck. A surface without a ragdoll or a usable part yields no
    // limb, and the object then goes to the character's root.
    if (checkRagdoll) {
        if (const Ref<ragdollActivator> ragdoll = surface.getComponent<ragdollActivator>())
            limb = nearestBodyPart(*ragdoll, objectToAttach->transform().position());
    } else {
        limb = part->getTransformToAttachWeaponsByClosestPosition(positionToCheck);
    }
    if (limb) {
        objectToAttach->transform().setParent(limb);
        return true;
    }
    if (part->character) objectToAttach->transform().setParent(Ref(part->character->transform()));
    return false;
}

// True means that the kind of surface was recognised, not that a parent was set: a ragdoll without
// a usable part or a body part without a character gives true and leaves the object where it is.
// False remains for null arguments and for surfaces with no rigidbody, vehicle part or
// parentAssignedSystem.
bool applyDamage::setObjectParentOnDetectedSurface(Ref<SceneObject> objectToAttach, bool attachToLimbs,
                                                   Ref<Transform> surfaceFound, bool ignoreCollisionsOnObjects) {
    if (!objectToAttach || !surfaceFound) return false;
    SceneObject& surface = surfaceFound->object();
    Transform& attached = objectToAttach->transform();

    if (surface.getComponent<Rigidbody>()) {
        const Ref<ragdollActivator> ragdoll = surface.getComponent<ragdollActivator>();
        if (ragdoll && attachToLimbs) {
            const Ref<Transform> limb = nearestBodyPart(*ragdoll, attached.position());
            if (!limb) return true;
            attached.setParent(limb);
            // Collisions are turned off with each part of the ragdoll and not just with the chosen
            // limb, as the object would otherwise knock against the neighbouring parts while it is
            // carried along. Looking for the object's own collider first spares the loop when
            // there is nothing to exempt.
            if (ignoreCollisionsOnObjects && objectToAttach->getComponent<Collider>())
                for (const ragdollActivator::bodyPart& part : ragdoll->getBodyPartsList())
                    if (part.transform) ignoreCollisionBetween(objectToAttach, part.transform->object());
            return true;
        }
        if (const Ref<characterDamageReceiver> part = surface.getComponent<characterDamageReceiver>()) {
            if (part->character) {
                attached.setParent(Ref(part->character->transform()));
                if (ignoreCollisionsOnObjects) ignoreCollisionBetween(objectToAttach, *part->character);
            }
            return true;
        }
        attached.setParent(surfaceFound);
        return true;
    }

    // Reached only when the surface has no rigidbody of its own. The parent is the aim point that
    // the part's receiver names, and the object is exempted from the vehicle's list of solid
    // colliders, since a single pair wouldn't cover a vehicle built from several.
    if (const Ref<vehicleDamageReceiver> vehiclePart = surface.getComponent<vehicleDamageReceiver>()) {
        attached.setParent(getPlaceToShoot(Ref(surface)));
        if (ignoreCollisionsOnObjects)
            if (const Ref<Collider> own = objectToAttach->getComponent<Collider>())
                vehiclePart->ignoreCollisionWithSolidVehicleColliderList(own, true);
        return true;
    }
    if (const Ref<parentAssignedSystem> assigned = surface.getComponent<parentAssignedSystem>()) {
        // The surface names another transform to carry what sticks to it, and collisions are
        // ignored with that one, not with the surface. It may be null, hence the test before its
        // object is used.
        const Ref<Transform> newParent = assigned->getAssignedParentTransform();
        attached.setParent(newParent);
        if (ignoreCollisionsOnObjects && newParent) ignoreCollisionBetween(objectToAttach, newParent->object());
        return true;
    }
    return false;
}

void applyDamage::checkParentToAssign(Ref<SceneObject> objectToAttach, Ref<Transform> newParent) {
    if (!objectToAttach || !newParent) return;
    // Follows one redirection: if the assigned parent has a parentAssignedSystem as well, that one
    // isn't asked. newParent is the function's own copy, so replacing it doesn't affect the
    // caller.
    if (const Ref<parentAssignedSystem> assigned = newParent->object().getComponent<parentAssignedSystem>())
        newParent = assigned->getAssignedParentTransform();
    objectToAttach->transform().setParent(newParent);
}

// Other signals.

void applyDamage::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot) {
    if (!deadTarget) return;
    // The manager is looked up in the scene on each call, so nothing has to be assigned
    // beforehand; a scene without one skips the check.
    if (const Ref<playerCharactersManager> players = findComponent<playerCharactersManager>())
        players->checkIfPlayerIsLookingAtDeadTarget(deadTarget, placeToShoot);
}

void applyDamage::sendCharacterAroundToAdd(Ref<SceneObject> player, Ref<Transform> target,
                                           const std::string& eventName) {
    if (!player) return;
    if (const Ref<remoteEventSystem> events = player->getComponent<remoteEventSystem>())
        events->callRemoteEventWithTransform(eventName, target);
}

void applyDamage::sendCharacterAroundToRemove(Ref<SceneObject> player, Ref<Transform> target,
                                              const std::string& eventName) {
    // Adding and removing differ in the event name alone. The caller has to pass the removing
    // event; with the adding one, this call would add.
    sendCharacterAroundToAdd(player, target, eventName);
}

Ref<AudioSource> applyDamage::getAudioSource(Ref<SceneObject> objectToCheck, const std::string& sourceName) {
    if (!objectToCheck) return nullptr;
    // An object with both components answers as a character. Whatever its states component returns
    // for the name is final, so the vehicle isn't tried when that source is missing.
    if (const Ref<playerStatesManager> states = objectToCheck->getComponent<playerStatesManager>())
        return states->getAudioSourceElement(sourceName);
    if (const Ref<vehicleHUDManager> vehicle = objectToCheck->getComponent<vehicleHUDManager>())
        return vehicle->getAudioSourceElement(sourceName);
    return nullptr;
}

void applyDamage::checkGravityRoomForGrabbedObject(Ref<SceneObject> objectToCheck, Ref<SceneObject> player) {
    if (!objectToCheck || !player) return;
    const Ref<gravitySystem> gravity = player->getComponent<gravitySystem>();
    // Objects are touched just while the player is inside a gravity room; elsewhere no state is
    // added and their gravity stays as it is.
    if (!gravity || !gravity->playerInsideGravityRoom) return;
    // An existing state is reused, because a second component would leave the object with two
    // states that could disagree on the holder and the room.
    Ref<grabbedObjectState> state = objectToCheck->getComponent<grabbedObjectState>();
    if (!state) state = objectToCheck->addComponent<grabbedObjectState>();
    // Holder and room are filled in first so that checkGravityRoomState finds them in place.
    // Gravity is switched off after both calls, so it ends up off whatever they did to the body.
    state->currentHolder = player;
    state->insideZeroGravityRoom = true;
    state->currentZeroGravityRoom = gravity->currentZeroGravityRoom;
    state->checkGravityRoomState();
    state->setGrabbedState(false);
    if (const Ref<Rigidbody> body = objectToCheck->getComponent<Rigidbody>()) body->setUseGravity(false);
}

}  // namespace Velmora
