/*
 * Turns sphere events, suspect reports, faction alerts and damage into one target, and keeps the
 * eyes turned to it. The sphere sorts objects by faction into enemies and notEnemies; each frame
 * closestTarget picks the nearest enemy and, while nothing is spotted, tryToAcquire decides
 * whether it may be acquired. The flag onSpotted separates two modes, following a target or
 * inspecting a suspect, and both use placeToShoot as their aim point. The methods targetAdquired
 * and leaveSpottedState are counterparts: what the first changes on the sphere, the view trigger
 * and the turret, the second puts back.
 */
#include "framework/AI/manageAITarget.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/Devices/checkCollisionType.h"
#include "framework/Devices/enemyHackPanel.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// The tag of a turret on the player's side.
constexpr const char* friendTag = "friend";
/// The map icon of a hacked turret.
constexpr const char* friendMapIcon = "Friend";
/// How fast the eyes turn to what they look at: this many times the frame's share of the way.
constexpr float eyesTurnRate = 10;

/// The hit lies on the object or below it.
bool hitBelongsTo(const RayHit& hit, const Ref<SceneObject>& target) {
    // The null test matters in checkSuspectStep, where a suspect that was cleared must not match a
    // hit.
    if (!target) return false;
    const Ref<SceneObject> hitObject = Ref(hit.collider->object());
    return hitObject == target || hit.collider->transform().isWithin(Ref(target->transform()));
}
}  // namespace

void manageAITarget::onStart() {
    // Stored before any acquisition, because targetAdquired overwrites the radius and
    // leaveSpottedState needs the authored one to restore it.
    originalFOVRadius = fovTrigger->radius();
    // A turret that is on the player's side already offers no hack.
    if (hackDevice && object().tag() == friendTag && hackDevice->active()) hackDevice->setActive(false);
}

// Detection through the sphere.

void manageAITarget::onTriggerEnter(Collider& other) {
    checkTriggerInfo(Ref(other), true);
}

void manageAITarget::onTriggerExit(Collider& other) {
    checkTriggerInfo(Ref(other), false);
}

void manageAITarget::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    const Ref<SceneObject> other = Ref(col->object());
    if (!layerToCheckTargets.contains(other->layer())) return;
    // Exits are handled even while paused, so the lists do not keep objects that left during a
    // pause. Entries are ignored then.
    if (!isEnter) {
        if (checkCharacterFaction(other, false))
            enemyLost(other);
        else
            removeNotEnemy(other);
        return;
    }
    if (paused) return;
    if (checkCharacterFaction(other, false))
        enemyDetected(other);
    else
        addNotEnemey(other);
}

// Goes through checkTriggerInfo, so the layer filter and the pause apply here too.
void manageAITarget::checkPossibleTarget(Ref<SceneObject> objectToCheck) {
    if (const Ref<Collider> collider = objectToCheck->getComponent<Collider>()) checkTriggerInfo(collider, true);
}

bool manageAITarget::factionSaysEnemy(const Ref<characterFactionManager>& other, bool damageReceived) {
    return damageReceived ? factionManager->isAttackerEnemy(other->getFactionName())
                          : factionManager->isCharacterEnemy(other->getFactionName());
}

bool manageAITarget::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived) {
    // An object once registered stays an enemy without asking its faction again; in that case none
    // of the fields below are updated.
    if (fullEnemyList.contains(character)) return true;
    characterFactionToCheck = character->getComponent<characterFactionManager>();
    if (characterFactionToCheck) return factionSaysEnemy(characterFactionToCheck, damageReceived);

    currentVehicleHUDManager = character->getComponent<vehicleHUDManager>();
    // A vehicle is judged by its driver. One that nobody drives is no enemy, unless the list above
    // already holds it.
    if (!currentVehicleHUDManager || !currentVehicleHUDManager->isBeingDriven) return false;
    const Ref<SceneObject> driver = currentVehicleHUDManager->getCurrentDriver();
    if (!driver) return false;
    characterFactionToCheck = driver->getComponent<characterFactionManager>();
    if (!characterFactionToCheck) return false;
    // Raised here and lowered in checkSuspect, which uses it to recognise a vehicle.
    targetIsDriving = true;
    return factionSaysEnemy(characterFactionToCheck, damageReceived);
}

// The enemies.

void manageAITarget::enemyDetected(Ref<SceneObject> other) {
    // Judged here as well because enemyAlert and checkCharactersAroundAI pass objects that have
    // not been judged yet.
    if (checkCharacterFaction(other, false)) addEnemy(other);
}

void manageAITarget::enemyLost(Ref<SceneObject> other) {
    removeEnemy(other);
}

void manageAITarget::addEnemy(Ref<SceneObject> enemy) {
    if (enemies.contains(enemy)) return;
    enemies.add(enemy);
    if (!fullEnemyList.contains(enemy)) fullEnemyList.add(enemy);
}

// Leaves fullEnemyList alone, so the object counts as an enemy at once if it comes back.
void manageAITarget::removeEnemy(Ref<SceneObject> enemy) {
    factionManager->removeDetectedEnemyFromFaction(enemy);
    enemies.remove(enemy);
}

void manageAITarget::addNotEnemey(Ref<SceneObject> other) {
    // Objects without a faction of their own, such as an empty vehicle that lacks one, are not
    // worth judging again and stay out.
    if (notEnemies.contains(other) || !other->getComponent<characterFactionManager>()) return;
    notEnemies.add(other);
}

void manageAITarget::removeNotEnemy(Ref<SceneObject> other) {
    notEnemies.remove(other);
}

void manageAITarget::checkCharactersAroundAI() {
    // A snapshot: a judgement may change the lists.
    const List<Ref<SceneObject>> around = notEnemies;
    for (const Ref<SceneObject>& other : around)
        if (other) enemyDetected(other);
}

void manageAITarget::enemyAlert(Ref<SceneObject> target) {
    enemyDetected(target);
    // Lets tryToAcquire pass over the cone and the crouch test. It stays up until a target with a
    // playerController is acquired.
    enemyAlertActive = true;
}

// The attacker is registered wherever it stands, even outside the sphere. Once a target is
// spotted, further attackers are ignored here.
void manageAITarget::checkShootOrigin(Ref<SceneObject> attacker) {
    if (onSpotted || !attacker || !checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    factionManager->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

// Every frame.

void manageAITarget::onUpdate() {
    // While hacking or paused nothing advances, the suspect timers included.
    if (hacking || paused) return;
    // Runs first because it can set or clear onSpotted, which chooses the branch below.
    closestTarget();
    if (onSpotted) {
        lootAtTarget(placeToShoot);
        return;
    }
    if (checkingThreat && posibleThreat) checkSuspectStep();
}

void manageAITarget::checkSuspectStep() {
    // A null aim point means the suspect is new or has none, so death is tested and the point
    // looked up here; once found, it is kept for the rest of the check.
    if (!placeToShoot) {
        if (applyDamage::checkIfDead(posibleThreat)) {
            cancelCheckSuspect(posibleThreat);
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(posibleThreat);
    }
    // Done once per check. A character hidden from AI gets no icon, though its check goes on.
    if (!threatInfoStored) {
        currentPlayerController = posibleThreat->getComponent<playerController>();
        if (!currentPlayerController || currentPlayerController->isCharacterVisibleToAI())
            setCharacterStateIcon(wonderingCharacterStateName);
        threatInfoStored = true;
    }
    // The eyes turn before the ray is cast along them, so time spent turning towards the suspect
    // counts as missed when the ray hits something else.
    if (placeToShoot) lootAtTarget(placeToShoot);

    const std::optional<RayHit> hit =
        Physics::castRay(rayCastPosition->position(), rayCastPosition->forward(), infinity, layerMask);
    // A ray that hits nothing advances neither timer.
    if (!hit) return;
    if (hitBelongsTo(*hit, posibleThreat))
        timeToCheck += Time::delta() * speedMultiplier;
    else
        timeWithoutThreatFound += Time::delta() * speedMultiplier;

    // Misses do not reset the seen time. With a limit of 2 and a multiplier of 1, 1.5 s on the
    // suspect, 1 s off it and 0.6 s on it again make 2.1, and the suspect is registered.
    if (timeToCheck > timeToCheckSuspect) {
        timeToCheck = 0;
        checkingThreat = false;
        threatInfoStored = false;
        // Registers the suspect without acquiring it; closestTarget still has to put it through
        // its tests in a later frame.
        addEnemy(posibleThreat);
        posibleThreat = nullptr;
        disableCharacterStateIcon();
    }
    if (timeWithoutThreatFound > timeToCheckSuspect) resetCheckThreatValues();
}

void manageAITarget::lootAtTarget(Ref<Transform> objective) {
    // The editor's line along the eyes is not drawn: the game has no debug drawing.
    if (!objective) return;
    const Quat look = Quat::lookRotation(objective->position() - rayCastPosition->position(), transform().up());
    // Covers a share of the remaining angle, so the turn slows as it closes in. At a frame time of
    // 0.02 s the share is 0.2: 90 degrees off becomes 72, then 57.6.
    rayCastPosition->setRotation(slerp(rayCastPosition->rotation(), look, Time::delta() * eyesTurnRate));
}

// The target.

void manageAITarget::closestTarget() {
    if (enemies.empty()) {
        // The spotted state ends here, once the list is empty; losing one of several enemies just
        // moves the choice to another.
        if (onSpotted) leaveSpottedState();
        return;
    }
    currentPosition = transform().position();

    Ref<SceneObject> choice;
    float best = infinity;
    for (int index = 0; index < enemies.count(); ++index) {
        if (!enemies[index]) {
            // Destroyed: dropped, and the scan begins again from the first entry.
            enemies.removeAt(index);
            choice = nullptr;
            best = infinity;
            // The loop's increment brings this back to 0, and the best distance is cleared with it
            // so that no stale choice survives the restart.
            index = -1;
            continue;
        }
        currentDistance = distance(enemies[index]->transform().position(), currentPosition);
        if (currentDistance < best) {
            best = currentDistance;
            choice = enemies[index];
        }
    }
    if (!choice) return;

    enemyToShoot = choice;
    // Compared with the last enemy that passed classifyTarget, so the component lookups are not
    // repeated while the target stays the same.
    differentEnemy = enemyToShoot != previousEnemy;
    if (!placeToShoot || differentEnemy) placeToShoot = applyDamage::getPlaceToShoot(enemyToShoot);
    // A dead enemy is removed and the frame ends; the next frame chooses from those left or leaves
    // the spotted state.
    if (applyDamage::checkIfDead(enemyToShoot)) {
        removeEnemy(enemyToShoot);
        return;
    }
    if (differentEnemy) currentPlayerController = enemyToShoot->getComponent<playerController>();
    if (!classifyTarget(enemyToShoot)) return;
    previousEnemy = enemyToShoot;
    // While spotted, a switch to a nearer enemy needs no new test of sight, cone or crouching.
    if (onSpotted) return;
    tryToAcquire(enemyToShoot);
}

bool manageAITarget::classifyTarget(const Ref<SceneObject>& enemy) {
    if (currentPlayerController) {
        // A character at the wheel is dropped as a target of its own; its vehicle can be
        // registered instead, judged by its driver.
        if (currentPlayerController->driving) {
            removeEnemy(enemy);
            targetIsCharacter = false;
            return false;
        }
        targetIsCharacter = true;
        targetIsVehicle = false;
        return true;
    }
    if (differentEnemy) currentVehicleHUDManager = enemy->getComponent<vehicleHUDManager>();
    // Something with neither a controller nor a vehicle hub is kept as a target.
    if (!currentVehicleHUDManager) {
        targetIsCharacter = false;
        return true;
    }
    // An abandoned vehicle is dropped and has to be registered again before it can be chosen.
    if (!currentVehicleHUDManager->isBeingDriven) {
        removeEnemy(enemy);
        return false;
    }
    targetIsCharacter = false;
    targetIsVehicle = true;
    return true;
}

void manageAITarget::tryToAcquire(const Ref<SceneObject>& enemy) {
    seeingCurrentTarget = false;
    // Sight comes before everything else: an alert, an attack or closeness does not help against a
    // blocked ray.
    if (checkRaycastToViewTarget) {
        seeingCurrentTarget = checkIfTargetIsPhysicallyVisible(enemy, false);
        if (!seeingCurrentTarget) return;
    } else {
        seeingCurrentTarget = true;
    }

    targetDirection = enemy->transform().position() - currentPosition;
    // The range is the full opening, so half of it applies to each side: at 90, an enemy 40
    // degrees off the forward is inside and one 50 degrees off is outside.
    const bool insideCone = angle(rayCastPosition->forward(), targetDirection) < visionRange * 0.5f;
    if (insideCone || hasBeenAttacked || enemyAlertActive || ignoreVisionRangeActive) {
        if (currentPlayerController) {
            // A failed hack counts here but not in the condition above, so it lifts the crouch
            // test without widening the cone.
            const bool warned = hackFailed || checkingThreat || enemyAlertActive || hasBeenAttacked;
            if (currentPlayerController->crouching && !warned) return;
            // Being hidden from AI protects a character even from a warned turret.
            if (!currentPlayerController->isCharacterVisibleToAI()) return;
            // The warnings are used up by this acquisition, so the next crouching enemy is judged
            // afresh.
            hasBeenAttacked = false;
            enemyAlertActive = false;
            hackFailed = false;
        }
        targetAdquired();
        return;
    }

    // Reached when the cone test failed and nothing overrode it. With a minimum of 2, an enemy 1.5
    // behind the eyes is acquired, crouching or not.
    if (distance(enemy->transform().position(), currentPosition) >= minDistanceToAdquireTarget) return;
    if (!currentPlayerController || currentPlayerController->isCharacterVisibleToAI() ||
        allowDetectionWhenTooCloseEvenNotVisible)
        targetAdquired();
}

bool manageAITarget::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect) {
    rayCastOrigin = transform().position() + transform().up();
    Vec3 aimPoint;
    // A known aim point wins; otherwise the target's own is looked up, and failing that a point
    // just above its origin is used.
    if (placeToShoot) {
        aimPoint = placeToShoot->position();
    } else if ((temporalPlaceToShoot = applyDamage::getPlaceToShoot(targetToCheck))) {
        aimPoint = temporalPlaceToShoot->position();
    } else {
        aimPoint = targetToCheck->transform().position() + targetToCheck->transform().up();
    }
    rayCastDirection = aimPoint - rayCastOrigin;
    // The direction is not normalised, so the factor is a share of the distance: with 0.2 and an
    // aim point 10 away, the ray starts 2 along the way.
    rayCastStart = rayCastOrigin + rayCastDirection * checkIfTargetIsPhysicallyVisibleRadius;

    if (targetIsVehicle) temporalVehicleHUDManagerToCheck = applyDamage::getVehicleHUDManager(targetToCheck);
    currentObjectDetectedByRaycast = nullptr;

    // The editor's lines of this ray are not drawn: the game has no debug drawing.
    const std::optional<RayHit> hit =
        Physics::castRay(rayCastStart, rayCastDirection, infinity, layerToCheckRaycastToViewTarget);
    // No hit means not visible, so the target's colliders must be on a layer in
    // layerToCheckRaycastToViewTarget.
    if (!hit) return false;

    bool visible = false;
    if (!targetIsVehicle) {
        visible = hitBelongsTo(*hit, targetToCheck);
    } else if (temporalVehicleHUDManagerToCheck) {
        const bool isTheVehicle = Ref(temporalVehicleHUDManagerToCheck->object()) == targetToCheck;
        visible =
            (isTheVehicle && checkingSuspect) ||
            temporalVehicleHUDManagerToCheck->checkIfDetectSurfaceBelongToVehicleWithHealthManagement(hit->collider);
    }
    if (visible) currentObjectDetectedByRaycast = Ref(hit->collider->object());
    return visible;
}

void manageAITarget::targetAdquired() {
    onSpotted = true;
    const float reach = distance(enemyToShoot->transform().position(), transform().position());
    // Sized once, at acquisition, to leave the target some room before it exits the sphere, and
    // not below the authored radius. Authored 10 with an extra of 3: a target at 12 gives 15, one
    // at 4 gives 7 and so stays 10.
    fovTrigger->setRadius(std::max(reach + extraFieldOfViewRadiusOnSpot, originalFOVRadius));
    viewTrigger->object().setActive(false);
    object().sendMessage("setOnSpottedState", Argument(true));
    // The faction records the enemy before its members near the turret are alerted about it.
    factionManager->addDetectedEnemyFromFaction(enemyToShoot);
    setCharacterStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted)
        factionManager->alertFactionOnSpotted(alertFactionRadius, enemyToShoot, transform().position());
    checkEventsOnSpotted(true);
}

void manageAITarget::leaveSpottedState() {
    placeToShoot = nullptr;
    enemyToShoot = nullptr;
    // With no previous enemy, the next target counts as different even if it is the same object,
    // so its aim point and components are fetched anew.
    previousEnemy = nullptr;
    onSpotted = false;
    fovTrigger->setRadius(originalFOVRadius);
    viewTrigger->object().setActive(true);
    hackFailed = false;
    object().sendMessage("setOnSpottedState", Argument(false));
    checkEventsOnSpotted(false);
}

// Suspects.

bool manageAITarget::canCheckSuspect(int suspectLayer) {
    return layerToCheckTargets.contains(suspectLayer);
}

void manageAITarget::checkSuspect(Ref<SceneObject> currentSuspect) {
    if (!canCheckSuspect(currentSuspect->layer())) return;
    // The faction check must come before targetIsDriving is read, since it is what raises that
    // flag. A running check is not replaced by a new suspect.
    if (!checkCharacterFaction(currentSuspect, false) || onSpotted || checkingThreat) return;
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    // Comes after targetIsVehicle is set, because the sight test treats vehicles differently.
    if (checkRaycastToViewTarget && !checkIfTargetIsPhysicallyVisible(currentSuspect, true)) return;
    posibleThreat = currentSuspect;
    // Lets onUpdate run again, which it does not do while hacking is set.
    hacking = false;
    checkingThreat = true;
}

void manageAITarget::cancelCheckSuspect(Ref<SceneObject> col) {
    if (!checkCharacterFaction(col, false) || onSpotted || !checkingThreat) return;
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    threatInfoStored = false;
    timeToCheck = 0;
    object().sendMessage("cancelCheckSuspectTurret");
    disableCharacterStateIcon();
}

// Used when the suspect was missed for too long. Unlike cancelCheckSuspect it also clears the
// missed time, asks for no faction and sends the turret no message.
void manageAITarget::resetCheckThreatValues() {
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    threatInfoStored = false;
    timeToCheck = 0;
    timeWithoutThreatFound = 0;
    disableCharacterStateIcon();
}

void manageAITarget::pauseAI(bool state) {
    paused = state;
}

// Hacking.

void manageAITarget::activateHack() {
    // Stops onUpdate until a hack result arrives or a new suspect check begins.
    hacking = true;
}

void manageAITarget::setCorrectlyHackedState() {
    setHackResult(true);
}

void manageAITarget::setIncorrectlyHackedState() {
    setHackResult(false);
}

void manageAITarget::setHackResult(bool state) {
    hacking = false;
    if (!state) {
        // The lists stay as they are; the flag lasts until a character is acquired through the
        // cone test or the spotted state ends.
        hackFailed = true;
        return;
    }
    if (hackDevice)
        if (const Ref<enemyHackPanel> panel = hackDevice->getComponent<enemyHackPanel>()) panel->disablePanelHack();
    object().setTag(friendTag);
    factionManager->changeCharacterToFaction(factionToChangeName);
    if (const Ref<mapObjectInformation> mapIcon = getComponent<mapObjectInformation>())
        mapIcon->addMapObject(friendMapIcon);
    if (const Ref<health> ownHealth = getComponent<health>()) ownHealth->hacked();
    // All three lists must go: checkCharacterFaction answers from fullEnemyList before it asks the
    // new faction, so old enemies would remain enemies. With enemies empty, the next closestTarget
    // also leaves the spotted state.
    enemies.clear();
    notEnemies.clear();
    fullEnemyList.clear();
}

// The rest.

void manageAITarget::setAIStateToDead() {
    setEnabled(false);
}

void manageAITarget::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void manageAITarget::disableCharacterStateIcon() {
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

void manageAITarget::checkEventsOnSpotted(bool state) {
    if (!useEventsOnSpotted) return;
    if (state)
        eventOnSpotted();
    else
        eventOnNoTargetsToAttack();
}

void manageAITarget::shootTarget() {}

}  // namespace Velmora
