/*
 * Turns contacts of a collider into melee hits while the component is armed. Physics enters and
 * the on-demand overlap query both pass through checkTriggerInfo, which drops them unless
 * setCurrentState has armed it. An accepted object then goes through damage, push and force in
 * that order, sharing the state that the owner set beforehand. getOwner comes before the first
 * attack: it supplies the attacker who is left out of the hits, receives reports and gives the
 * push its direction.
 */
#include "framework/CombatSystem/hitCombat.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

namespace {

/// Below this squared length a custom force direction counts as unset.
constexpr float unsetDirection = 1e-10f;

}  // namespace

void hitCombat::onTriggerEnter(Collider& other) {
    checkTriggerInfo(Ref(other), true);
}

void hitCombat::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!currentlyEnabled || !isEnter || !col) return;
    checkObjectDetected(Ref(col->object()), col->isTrigger());
}

// The filters are independent and all must pass. Tags are tested on the object that carries the
// collider, not on the character it belongs to, so a body part with another tag is not filtered
// out by its character's tag.
bool hitCombat::checkObjectDetection(Ref<SceneObject> objectDetected, bool isTrigger) {
    if (!objectDetected) return false;
    if (useIgnoreTags && tagsToIgnoreList.contains(objectDetected->tag())) return false;
    if (!layerMask.contains(objectDetected->layer())) return false;
    if (objectDetected == currentPlayer) return false;
    if (isTrigger && !checkTriggerSurfaces) return false;
    return true;
}

void hitCombat::checkObjectDetected(Ref<SceneObject> objectDetected, bool isTrigger) {
    if (showDebugPrint && objectDetected) Log::debug("possible object to process {}", objectDetected->name());
    if (!checkObjectDetection(objectDetected, isTrigger)) return;
    if (showDebugPrint) Log::debug("current object to process {}", objectDetected->name());

    // A character with several body parts is hit once per arming; what has no receiver counts at every contact.
    if (storeDetectedObjectOnList) {
        // The list holds the character or vehicle rather than the part touched: a hand and then a
        // chest of one character give the same owner, and the second contact ends here without
        // damage, push or force.
        const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(objectDetected);
        if (!owner) {
            detectedObjectList.add(objectDetected);
        } else if (detectedObjectList.contains(owner) && !ignoreDetectedObjectsOnList) {
            if (showDebugPrint) Log::debug("already detected {}", owner->name());
            return;
        } else {
            detectedObjectList.add(owner);
        }
    }

    // Set before the damage step, because the owner reads it when the report arrives.
    lastSurfaceDetected = objectDetected;
    // Damage may disarm the trigger, yet the push and force of this same contact still follow,
    // since neither checks currentlyEnabled.
    checkDamageToApplyOnObject(objectDetected);
    checkPushCharactersOnObject(objectDetected);
    checkForceToApplyOnObject(objectDetected);

    if (detectSurfaceStateActive) {
        eventOnDetectSurfaceStateActive();
        // Cleared after the callbacks have run, so each request serves one accepted contact,
        // whether or not it did damage.
        detectSurfaceStateActive = false;
    }
}

// Builds a fresh damage record from the current settings and returns whether the damage was
// accepted, which decides the report sent. With hitDamage 5 and a multiplier of 1.5 the amount is
// 7.5. The direction points back along the trigger's forward axis.
bool hitCombat::activateDamage(Ref<SceneObject> objectToDamage) {
    damageSettings hit;
    hit.projectile = Ref(object());
    hit.projectileOwner = currentPlayer;
    hit.damageConstant = configureDamageAsConstant;
    hit.searchClosestWeakSpot = true;
    hit.ignoreShield = ignoreShield;
    hit.ignoreDamageInScreen = false;
    hit.damageCanBeBlocked = damageCanBeBlocked;
    hit.damageAmount = hitDamage * damageMultiplier;
    hit.direction = -transform().forward();
    hit.position = transform().position();
    hit.canActivateReactionSystemTemporally = canActivateReactionSystemTemporally;
    hit.damageReactionID = damageReactionID;
    hit.damageTypeID = damageTypeID;
    return applyDamage::checkCanBeDamaged(objectToDamage, hit);
}

// With the custom receiver switched on but not set, the result is null and no report goes out; it
// does not fall back to the owner.
Ref<SceneObject> hitCombat::receiverOfReports() const {
    return useCustomObjectToSendMessage ? customObjectToSendMessage : currentPlayer;
}

void hitCombat::checkDamageToApplyOnObject(Ref<SceneObject> objectToDamage) {
    if (activateDamage(objectToDamage)) {
        // A single-hit trigger is spent by its first damaging hit, and then always pushes what it hurt.
        if (!storeDetectedObjectOnList) {
            currentlyEnabled = false;
            ignoreForcesToApplyOnAttackActive = false;
        }
        damageAppliedInLastAttack = true;
        if (sendMessageOnDamageDetected) {
            currentObjectToSendMessage = receiverOfReports();
            if (currentObjectToSendMessage)
                currentObjectToSendMessage->sendMessage(messageOnDamageDetectedName, std::int32_t{triggerId});
        }
        if (showDebugPrint)
            Log::debug("Object detected {} {} damage: {}", objectToDamage->name(),
                       objectToDamage == Ref(object()) ? "True" : "False", hitDamage * damageMultiplier);
        return;
    }
    if (!sendMessageOnSurfaceWithNoDamageDetected) return;
    // This report carries the object touched, while the damage report carries the trigger's id.
    currentObjectToSendMessage = receiverOfReports();
    if (currentObjectToSendMessage)
        currentObjectToSendMessage->sendMessage(messageOnSurfaceWithNoDamageDetectedName, objectToDamage);
}

// Runs for accepted contacts even when no damage was done. A one-time push waits through contacts
// with walls and other things that have no character or vehicle, and is used up by the first that
// has one.
void hitCombat::checkPushCharactersOnObject(Ref<SceneObject> objectToDamage) {
    if (!usePushCharacter && !pushCharacterOnce) return;
    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (!character) return;
    if (showDebugPrint) Log::debug("Use push character on {}", character->name());
    const Vec3 direction = currentPlayer ? currentPlayer->transform().forward() : transform().forward();
    character->sendMessage(pushCharacterFunctionName, direction);
    pushCharacterOnce = false;
}

void hitCombat::checkForceToApplyOnObject(Ref<SceneObject> objectToDamage) {
    if (ignoreForcesToApplyOnAttackActive) return;
    objectToDamageRigidbody = objectToDamage->getComponent<Rigidbody>();

    const Transform& owner = currentPlayer ? currentPlayer->transform() : transform();
    Vec3 direction = owner.up() + owner.forward();
    // A custom direction is used up here even if the amount or the body found below means that no
    // force is applied.
    if (customForceDirection.lengthSquared() >= unsetDirection) {
        direction = customForceDirection;
        customForceDirection = Vec3::zero;
    }
    const float amount = customForceAmount != 0 ? customForceAmount : addForceMultiplier;
    if (amount == 0) return;
    const float vehicleFactor =
        customForceToVehiclesMultiplier != 0 ? customForceToVehiclesMultiplier : impactForceToVehiclesMultiplier;

    Ref<Rigidbody> body;
    float factor = 1;
    // In this mode applyDamage picks the body to push, and vehicles get the reduced factor;
    // otherwise only a body on the touched object itself is pushed.
    if (applyImpactForceToVehicles) {
        body = applyDamage::applyForce(objectToDamage);
        if (!body) return;
        if (applyDamage::isVehicle(objectToDamage)) factor = vehicleFactor;
    } else {
        if (!applyDamage::canApplyForce(objectToDamage)) return;
        body = objectToDamageRigidbody;
        if (!body) return;
    }
    // Multiplying by the mass makes an impulse change the speed equally for light and heavy
    // bodies. Amount 5 on a vehicle with factor 0.2 adds 1 metre a second along each of the
    // owner's up and forward axes.
    body->addForce(direction * amount * factor * body->mass(), forceMode);
}

void hitCombat::getOwner(Ref<SceneObject> ownerObject) {
    currentPlayer = ownerObject;
    // Runs before the null check, so the colliders are looked up even when the owner is null.
    assignMainCollider();
    if (!ownerObject || !mainCollider) return;
    if (const Ref<Collider> ownerCollider = ownerObject->getComponent<Collider>())
        Physics::ignoreCollision(*ownerCollider, *mainCollider);
}

void hitCombat::assignMainCollider() {
    if (mainCollider) return;
    mainCollider = getComponent<Collider>();
    mainBoxCollider = getComponent<BoxCollider>();
    mainSphereCollider = getComponent<SphereCollider>();
}

Ref<Collider> hitCombat::getMainCollider() {
    assignMainCollider();
    return mainCollider;
}

void hitCombat::setMainColliderEnabledState(bool state) {
    if (mainCollider) mainCollider->setEnabled(state);
}

// Both arming and disarming clear the damage flag and the list, so the result of an attack has to
// be read before either. One-time push and force settings survive arming, which lets the owner set
// them first; disarming drops them.
void hitCombat::setCurrentState(bool value) {
    currentlyEnabled = value;
    damageAppliedInLastAttack = false;
    if (storeDetectedObjectOnList) detectedObjectList.clear();
    if (value) return;
    pushCharacterOnce = false;
    ignoreForcesToApplyOnAttackActive = false;
}

// The trigger must already be armed and its colliders assigned, or nothing is hit. In single-hit
// mode the first damaging hit disarms it, and the remaining colliders found are ignored.
void hitCombat::setUseCastAllDamageDetectionState(bool state) {
    useCastAllDamageDetection = state;
    if (!state) return;

    const Vec3 position = transform().position();
    // The box asked for is twice the collider's size: its half-extents are the collider's whole size.
    const List<Ref<Collider>> found =
        mainSphereCollider ? Physics::overlapSphere(position, mainSphereCollider->radius(), layerMask, Triggers::Hit)
        : mainBoxCollider
            ? Physics::overlapBox(position, mainBoxCollider->size(), transform().rotation(), layerMask, Triggers::Hit)
            : List<Ref<Collider>>{};
    for (const Ref<Collider>& collider : found)
        if (collider && (checkTriggerSurfaces || !collider->isTrigger())) checkTriggerInfo(collider, true);
    useCastAllDamageDetection = false;
}

void hitCombat::setCurrentExtraDamageValue(float value) {
    damageMultiplier = value > 0 ? value : 1;
}

void hitCombat::setCustomTagsToIgnore(const List<std::string>& tags) {
    tagsToIgnoreList = tags;
    useIgnoreTags = true;
}

void hitCombat::setCustomTagsToIgnore() {
    useIgnoreTags = false;
    tagsToIgnoreList.clear();
}

void hitCombat::setCustomDamageCanBeBlockedState(bool state) {
    damageCanBeBlocked = state;
    if (showDebugPrint) Log::debug("setting can be blocked state {}", state ? "True" : "False");
}

// Has no effect until assignMainCollider has found a sphere; the box version below works alike.
void hitCombat::setNewSphereColliderTriggerRadius(float radius) {
    if (mainSphereCollider) mainSphereCollider->setRadius(radius);
}

void hitCombat::setNewBoxColliderTriggerSize(Vec3 size) {
    if (mainBoxCollider) mainBoxCollider->setSize(size);
}

}  // namespace Velmora
