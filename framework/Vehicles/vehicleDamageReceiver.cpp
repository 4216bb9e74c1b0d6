/*
 * Stands on a part of a vehicle and passes what happens to that part on to the vehicle's hub,
 * which holds the health, fuel and energy. The part itself adds only a damage multiplier and, if
 * switched on, a health count of its own spot. setVehicle wires the part to its hub and has to
 * come first: damage is dropped and the vehicle check answers true without a hub, but the other
 * calls use the hub directly and need it present.
 */
#include "framework/Vehicles/vehicleDamageReceiver.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void vehicleDamageReceiver::setVehicle(Ref<SceneObject> vehicleGameObject,
                                       Ref<vehicleHUDManager> currentVehicleHUDManager) {
    vehicle = vehicleGameObject;
    hudManager = currentVehicleHUDManager;
    VLM_Utils::updateDirtyScene("Update Damage Receiver", Ref(object()));
}

void vehicleDamageReceiver::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                                      Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                                      bool damageCanBeBlocked) {
    // A part that assembly has not wired to its hub yet passes nothing on.
    if (!hudManager) return;
    // A hit of 10 on a part with multiplier 1.5 reaches the hub as 15, and the spot's own health
    // counts the same 15.
    const float scaled = amount * damageMultiplier;
    hudManager->setDamage(scaled, fromDirection, damagePos, bulletOwner, projectile, damageConstant,
                          searchClosestWeakSpot, damageCanBeBlocked);
    // The hub has already taken the hit at this point, so the vehicle may be destroyed by the time
    // the spot is checked.
    if (useHealthAmountOnSpot) checkHealthAmountOnSpot(scaled);
}

void vehicleDamageReceiver::setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                                          Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                                                          bool damageConstant, bool searchClosestWeakSpot,
                                                          bool /*ignoreShield*/, bool /*ignoreDamageInScreen*/,
                                                          bool damageCanBeBlocked,
                                                          bool /*canActivateReactionSystemTemporally*/,
                                                          int /*damageReactionID*/, int /*damageTypeID*/) {
    // Leads into setDamage, so the multiplier and the missing-hub check apply here too. The
    // unnamed parameters have no effect on vehicles: shield, screen and reaction options and the
    // damage type are dropped.
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant, searchClosestWeakSpot,
              damageCanBeBlocked);
}

// This is the health of the whole vehicle, not of the spot, so parts wired to the same hub report
// the same number.
float vehicleDamageReceiver::getCurrentHealthAmount() {
    return hudManager->getCurrentHealthAmount();
}

bool vehicleDamageReceiver::checkIfDeadWithHealthManagement() {
    return hudManager->destroyed;
}

bool vehicleDamageReceiver::checkIfMaxHealthWithHealthManagement() {
    return hudManager->checkIfMaxHealth();
}

void vehicleDamageReceiver::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                         float damageOverTimeAmount, float damageOverTimeRate,
                                                         bool damageOverTimeToDeath, int damageTypeID) {
    // The amount goes on without damageMultiplier, so lasting damage is equally strong whichever
    // part it was applied through.
    hudManager->setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                             damageOverTimeRate, damageOverTimeToDeath, damageTypeID);
}

void vehicleDamageReceiver::setDamageTargetOverTimeStateWithHealthManagement(
    float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount, float damageOverTimeRate,
    bool damageOverTimeToDeath, int damageTypeID) {
    // Same arguments in the same order; this name only leads to the plain method.
    setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount, damageOverTimeRate,
                                 damageOverTimeToDeath, damageTypeID);
}

void vehicleDamageReceiver::removeDamagetTargetOverTimeState() {
    // The effect is kept by the hub, so it can be stopped through a different part from the one
    // that started it, as long as both share the hub.
    hudManager->stopDamageOverTime();
}

void vehicleDamageReceiver::setHeal(float amount) {
    // Healing is not scaled: on a part with multiplier 2, a hit of 10 costs 20 but a heal of 10
    // gives the hub 10. The spot's own health is not touched here.
    hudManager->getHealth(amount);
}

float vehicleDamageReceiver::getMaxHealthAmount() {
    return hudManager->getMaxHealthAmount();
}

float vehicleDamageReceiver::getAuxHealthAmount() {
    return hudManager->getAuxHealthAmount();
}

void vehicleDamageReceiver::addAuxHealthAmount(float amount) {
    hudManager->addAuxHealthAmount(amount);
}

float vehicleDamageReceiver::getHealthAmountToPickWithHealthManagement(float amount) {
    return hudManager->getHealthAmountToPick(amount);
}

void vehicleDamageReceiver::destroyVehicle() {
    // Goes straight to the hub, past the multiplier and the spot's health.
    hudManager->destroyVehicle();
}

Ref<Transform> vehicleDamageReceiver::getPlaceToShootWithHealthManagement() {
    // The place to aim at is chosen by the hub, so it need not lie on the part that was asked.
    return hudManager->getPlaceToShootWithHealthManagement();
}

Ref<SceneObject> vehicleDamageReceiver::getPlaceToShootGameObjectWithHealthManagement() {
    return hudManager->getPlaceToShootGameObjectWithHealthManagement();
}

// The missing hub is tested first, and || then stops, so the call behind it never runs on an empty
// reference.
bool vehicleDamageReceiver::isVehicleWithHealthManagement() {
    // Unwired, the part still belongs to a vehicle.
    return !hudManager || hudManager->isVehicleWithHealthManagement();
}

float vehicleDamageReceiver::getCurrentFuelAmount() {
    return hudManager->getCurrentFuelAmount();
}

float vehicleDamageReceiver::getMaxFuelAmount() {
    return hudManager->getMaxFuelAmount();
}

void vehicleDamageReceiver::getFuel(float amount) {
    // Fuel belongs to the vehicle, so an amount added through one part shows up in
    // getCurrentFuelAmount of the others on that hub.
    hudManager->getFuel(amount);
}

void vehicleDamageReceiver::removeFuel(float amount) {
    hudManager->removeFuel(amount);
}

bool vehicleDamageReceiver::checkIfMaxFuelWithHealthManagement() {
    return hudManager->checkIfMaxFuel();
}

Ref<SceneObject> vehicleDamageReceiver::getVehicleDriverWithHealthManagement() {
    // Asked of the hub on each call and not kept here, so the answer follows a change of driver.
    return hudManager->getCurrentDriver();
}

void vehicleDamageReceiver::getEnergy(float amount) {
    hudManager->getEnergy(amount);
}

void vehicleDamageReceiver::removeEnergy(float amount) {
    // Like fuel, energy is taken as given, without the damage multiplier.
    hudManager->removeEnergy(amount);
}

float vehicleDamageReceiver::getCurrentEnergyAmount() {
    return hudManager->getCurrentEnergyAmount();
}

float vehicleDamageReceiver::getMaxEnergyAmount() {
    return hudManager->getMaxEnergyAmount();
}

float vehicleDamageReceiver::getAuxEnergyAmount() {
    return hudManager->getAuxEnergyAmount();
}

void vehicleDamageReceiver::addAuxEnergyAmount(float amount) {
    hudManager->addAuxEnergyAmount(amount);
}

bool vehicleDamageReceiver::checkIfMaxEnergyWithHealthManagement() {
    return hudManager->checkIfMaxEnergy();
}

bool vehicleDamageReceiver::isVehicleDestroyed() {
    return hudManager->vehicleIsDestroyed();
}

int vehicleDamageReceiver::getDecalImpactIndex() {
    // The hub gives one answer for its parts; a part has no impact decal of its own here.
    return hudManager->getDecalImpactIndex();
}

void vehicleDamageReceiver::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state) {
    // Both arguments reach the hub unchanged, and this part's own collider is not handled
    // separately.
    hudManager->ignoreCollisionWithSolidVehicleColliderList(colliderToIgnore, state);
}

}  // namespace Velmora
