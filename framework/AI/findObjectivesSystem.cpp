/*
 * Keeps a register of the enemies around an AI, picks the nearest as its target and decides when
 * that target counts as spotted. Colliders that enter the detection sphere go through
 * `checkTriggerInfo` to `addEnemy`, which fills `enemies` and `enemyInfoList`; the two must stay
 * alike, index for index. In the frame, `closestTarget` chooses from them, tests reach, sight and
 * stealth, and calls `targetAdquired`, after which the navigation is given the target to chase or
 * to flee. `removeTargetInfo` takes this back once the register is empty. `onStart` must come
 * first, as it stores the radius and distances that are gone back to.
 */
#include "framework/AI/findObjectivesSystem.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/AIViewTriggerSystem.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float levelEyesAngle = 0.2f;  ///< Degrees from level at which the eyes count as level again.
constexpr int percent = 100;
}  // namespace

// Start and the frame.

void findObjectivesSystem::onStart() {
    // Later code reads `AIGameObject` without a check, so the component's own object stands in
    // where none was assigned.
    if (!AIGameObject) AIGameObject = Ref(object());

    // Taken before the first target can change them: spotting widens the sphere, and fitting the
    // distances to a target can raise those for close combat and melee.
    originalFOVRadius = fovTrigger->radius();
    currentFovRadius = originalFOVRadius;
    originalMinDistanceToDraw = minDistanceToDraw;
    originalMinDistanceToAim = minDistanceToAim;
    originalMinDistanceToShoot = minDistanceToShoot;
    originalMinDistanceToAimPower = minDistanceToAimPower;
    originalMinDistanceToShootPower = minDistanceToShootPower;
    originalMinDistanceToCloseCombat = minDistanceToCloseCombat;
    originalMinDistanceToMelee = minDistanceToMelee;
    originalRayCastPositionHeight = rayCastPosition->localPosition().y;

    AIParent = AIGameObject->transform().parent();
    // The helper becomes a sibling of the AI, not its child, so it does not travel along when the
    // AI walks. Without a parent it stays at the root of the scene.
    Transform& target = SceneObject::create("Empty Target Position Transform").transform();
    if (AIParent) target.setParent(AIParent);
    emptyTargetPositionTransform = Ref(target);

    if (AIPatrolManager && !AIPatrolManager->paused && AIPatrolManager->object().isActiveInHierarchy())
        wanderEnabled = false;
    // Stored after the patrol check, so that for an AI which starts on a running patrol the
    // remembered value is false too.
    originalWanderEnabled = wanderEnabled;
}

void findObjectivesSystem::onUpdate() {
    runFrame();
}

// Detection comes before the attack step, which therefore works on the target chosen in this frame
// and not on the last one's. The partner is looked after even while the AI is paused; what follows
// the pause check is not.
void findObjectivesSystem::runFrame() {
    checkPartnerState();

    // A paused AI can go on detecting, but `pauseAction` clears
    // `targetDetectionActiveOnPausedAIState`, so the flag has to be set after the pause.
    if (AIPaused) {
        if (targetDetectionActiveOnPausedAIState && !checkingIfCanMoveAfterGettingUp && !searchingWeapon)
            closestTarget();
        return;
    }

    if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->updateAI();
    if (useAbilitiesBehavior && abilitiesAIBehavior) {
        abilitiesAIBehavior->updateAI();
        abilitiesAIBehavior->updateAIBehaviorState();
        abilitiesAIBehavior->updateAIAttackState(true);
    }

    // Entries that came during this pause were dropped by `checkTriggerInfo`, and a collider that
    // is already inside does not enter again by itself. The sphere is therefore made to report
    // afresh when the time is up: with a start at 10 s and a duration of 5 s, in the first frame
    // after 15 s.
    if (checkTargetsOnTriggerPaused &&
        Time::now() > lastTimeCheckTargetsOnTriggerPaused + checkTargetsOnTriggerPausedDuration) {
        checkTargetsOnTriggerPaused = false;
        forceFovTriggerToDetectAnythingAround();
    }

    // Set when the pause ends. Until the character can move again, detection, attack and wandering
    // below are held back; the flag is cleared first, so the behaviour is asked about its weapons
    // once per resume.
    if (checkingIfCanMoveAfterGettingUp && playerControllerManager->canMove) {
        checkingIfCanMoveAfterGettingUp = false;
        if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->checkIfDrawWeaponsWhenResumingAI();
    }

    onGroundCheck = playerControllerManager->playerOnGround;
    AINavMeshManager->onGround = onGroundCheck;

    // The time runs from the latest `pauseAction` that opened this window, and a resume can open
    // it anew: with 20 s and a duration of 3 s, the vision cone counts again after 23 s.
    if (gettingUpActive && ignoreVisionRangeActive && Time::now() > lastTimePaused + timeToIgnoreVisionRange) {
        gettingUpActive = false;
        ignoreVisionRangeActive = false;
    }

    if (!checkingIfCanMoveAfterGettingUp) {
        if (!searchingWeapon) {
            closestTarget();
            checkPartnerRemoval();
        }
        if (attackType != AIAttackType::none) {
            if (!searchingWeapon) checkTargetToAttack();
        } else {
            if (avoidEnemies) checkTargetToRunAway();
            // The engagement step ends the look at a noise; without an attack it is ended here, or the AI would
            // stand at the noise, wondering, for ever.
            if (checkingNoiseActive && !onSpotted && !checkingThreatVisible && !checkingThreatNotVisible &&
                !AINavMeshManager->anyTargetToReach())
                lingerAtNoise();
        }
        checkIfReturnToPositionComplete();
        if (!wanderStatePaused && !checkingNoiseActive && !runningAwayFromPosition) checkWanderState();
    }

    checkAIParent();
    if (resetVerticalCameraRotationActive) resetVerticalCameraRotation();
}

void findObjectivesSystem::resetVerticalCameraRotation() {
    Transform& eyes = *rayCastPosition;
    // Each frame turns the eyes by a share of the angle that is left: at a speed of 5 and a frame
    // of 0.02 s, by a tenth. The turn slows down as it nears level, so it is ended by a small
    // threshold and not by equality.
    eyes.setLocalRotation(slerp(eyes.localRotation(), Quat::identity, lookAtTargetSpeed * Time::delta()));
    if (angle(eyes.localRotation(), Quat::identity) < levelEyesAngle) resetVerticalCameraRotationActive = false;
}

void findObjectivesSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(Ref(other), true);
}

void findObjectivesSystem::onTriggerExit(Collider& other) {
    if (stillInsideDetectionSphere(other)) return;
    checkTriggerInfo(Ref(other), false);
}

// Detection through the trigger.

void findObjectivesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!col) return;
    if (ignoreTriggersOnTargetDetection && col->isTrigger()) return;
    // Whoever is registered then stays so after leaving the sphere, until death, a time limit or
    // an explicit removal takes him off.
    if (!isEnter && avoidLoseTrackOfDetectedTargets) return;
    const Ref<SceneObject> detected = Ref(col->object());
    if (!layerToCheckTargets.contains(detected->layer())) return;

    // Exits are dealt with before the two pause checks below, so a pause of detection holds back
    // entries but does not keep somebody registered who has left meanwhile.
    if (!isEnter) {
        if (checkCharacterFaction(detected, false))
            removeEnemy(detected);
        else
            notEnemies.remove(detected);
        return;
    }

    if (checkTargetsOnTriggerPaused) return;
    if (AIPaused && !targetDetectionActiveOnPausedAIState) return;

    if (checkCharacterFaction(detected, false)) {
        addEnemy(detected);
        // `addEnemy` registers the character or vehicle that a part belongs to, so the record must
        // be looked up by that owner. The mark makes `closestTarget` test that the sphere still
        // holds the target; enemies known from an attack or an alert alone go without it.
        const Ref<SceneObject> registered = applyDamage::getCharacterOrVehicle(detected);
        const int index = enemyInfoIndex(registered ? registered : detected);
        if (index >= 0) enemyInfoList[index].detectedBySphere = true;
        return;
    }
    // Remembered so that `checkCharactersAroundAI` can judge them again later, without waiting for
    // them to enter anew.
    if (detected->getComponent<characterFactionManager>() && !notEnemies.contains(detected)) notEnemies.add(detected);

    Ref<SceneObject> character = detected;
    // For the question of a partner, a driven vehicle stands for its driver.
    if (const Ref<vehicleHUDManager> hub = detected->getComponent<vehicleHUDManager>(); hub && hub->isBeingDriven) {
        if (const Ref<SceneObject> driver = hub->getCurrentDriver()) character = driver;
    }
    if (partner || !factionManager->checkIfCharacterBelongsToFaction(factionToFollowAsPartner, character)) return;

    // The driver put in above may be a known enemy although the vehicle was not judged one, and
    // being an enemy goes before being followed.
    if (checkCharacterFaction(character, false)) {
        notEnemies.remove(character);
        enemyDetected(character);
    } else if (followPartnerOnTrigger) {
        findPartner(character);
    }
}

bool findObjectivesSystem::stillInsideDetectionSphere(const Collider& leaving) const {
    // The triggers of the AI's own body, such as the fists' that open for each blow, report their exits here too: a
    // punch that draws back from the target is no departure from the detection sphere, which still holds it.
    if (!fovTrigger || !fovTrigger->enabled() || !fovTrigger->object().isActiveInHierarchy()) return false;
    // The bounds of a sphere reach equally far along each axis, so one extent is its radius in the
    // world, with the object's scale included.
    const Bounds sphere = fovTrigger->bounds();
    // The query takes the layer and the trigger kind of the leaving collider; with a fixed filter
    // it could miss the very one that is looked for.
    const List<Ref<Collider>> inside =
        Physics::overlapSphere(sphere.center, sphere.extents.x, LayerMask::of(leaving.object().layer()),
                               leaving.isTrigger() ? Triggers::Hit : Triggers::Ignore);
    return std::ranges::any_of(inside, [&](const Ref<Collider>& collider) { return collider.get() == &leaving; });
}

bool findObjectivesSystem::detectionSphereHolds(const SceneObject& target) const {
    // Without a working sphere there is nothing to measure against, so reach is not denied.
    // `stillInsideDetectionSphere` answers the opposite in the same case, so that an exit is then
    // taken at its word.
    if (!fovTrigger || !fovTrigger->enabled() || !fovTrigger->object().isActiveInHierarchy()) return true;
    const Bounds sphere = fovTrigger->bounds();
    const List<Ref<Collider>> inside =
        Physics::overlapSphere(sphere.center, sphere.extents.x, layerToCheckTargets,
                               ignoreTriggersOnTargetDetection ? Triggers::Ignore : Triggers::Hit);
    return std::ranges::any_of(inside, [&](const Ref<Collider>& collider) {
        const Ref<SceneObject> part = Ref(collider->object());
        // One part inside is enough: an arm or a wheel counts for the character or vehicle that it
        // belongs to.
        return part.get() == &target || applyDamage::getCharacterOrVehicle(part).get() == &target;
    });
}

// Takes the same way as an entry into the sphere, with its layer, pause and faction rules,
// wherever the object stands. The collider has to be on the object itself, or nothing happens.
void findObjectivesSystem::checkObject(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return;
    if (const Ref<Collider> col = objectToCheck->getComponent<Collider>()) checkTriggerInfo(col, true);
}

// Handled as an exit without asking whether the collider is still inside, unlike `onTriggerExit`.
// With `avoidLoseTrackOfDetectedTargets` it has no effect.
void findObjectivesSystem::setObjectOutOfRange(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return;
    if (const Ref<Collider> col = objectToCheck->getComponent<Collider>()) checkTriggerInfo(col, false);
}

// More than a query: for a vehicle whose driver is an enemy it also registers the driver and sets
// `targetIsDriving`. `damageReceived` selects which question the faction is asked, the one about
// attackers or the one about characters in general.
bool findObjectivesSystem::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived) {
    if (!character) return false;
    // Whoever was once registered stays an enemy here, whatever the factions say by now, until he
    // is taken off this list or it is cleared.
    if (fullEnemyList.contains(character)) return true;

    const auto judges = [&](const characterFactionManager& other) {
        const std::string otherFaction = other.getFactionName();
        return damageReceived ? factionManager->isAttackerEnemy(otherFaction)
                              : factionManager->isCharacterEnemy(otherFaction);
    };
    if (const Ref<characterFactionManager> faction = character->getComponent<characterFactionManager>())
        return judges(*faction);

    // A vehicle without a faction of its own is judged by whoever drives it; an empty one is no
    // enemy.
    const Ref<vehicleHUDManager> hub = applyDamage::getVehicleHUDManager(character);
    if (!hub || !hub->isBeingDriven) return false;
    const Ref<SceneObject> driver = hub->getCurrentDriver();
    if (!driver) return false;
    const Ref<characterFactionManager> driverFaction = driver->getComponent<characterFactionManager>();
    if (!driverFaction || !judges(*driverFaction)) return false;
    addEnemy(driver);
    targetIsDriving = true;
    return true;
}

void findObjectivesSystem::enemyDetected(Ref<SceneObject> newEnemy) {
    if (checkCharacterFaction(newEnemy, false)) addEnemy(newEnemy);
}

void findObjectivesSystem::enemyAlert(Ref<SceneObject> target) {
    // An AI that has already spotted someone keeps its target; alerts and shots from elsewhere do
    // not divert it.
    if (onSpotted) return;
    // The alert lets the AI see that target wherever it is; about one that it takes for no enemy it says nothing,
    // or the next enemy to come near would be seen through walls.
    if (!checkCharacterFaction(target, false)) return;
    addEnemy(target);
    // In `closestTarget` this passes over the sphere, the sight ray and the cone; a target with a
    // controller must still not be hidden. It holds until a target is spotted or the register is
    // empty.
    enemyAlertActive = true;
}

void findObjectivesSystem::checkShootOrigin(Ref<SceneObject> attacker) {
    if (onSpotted || !enabled() || !attacker) return;
    if (useMaxDistanceRangeToDetectTargets &&
        distance(attacker->transform().position(), AIGameObject->transform().position()) >
            maxDistanceRangeToDetectTargets) {
        if (showDebugPrint) Log::debug("attacker too far to be detected");
        return;
    }
    // Judged as an attacker, which can give another answer than meeting the same character would.
    if (!checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    factionManager->addDetectedEnemyFromFaction(attacker);
    // Lends sight beyond the sphere and outside the cone, but unlike an alert it does not replace
    // the sight ray: with `checkRaycastToViewTarget` an attacker behind a wall is registered and
    // not yet spotted.
    hasBeenAttacked = true;
}

// The registry.

int findObjectivesSystem::enemyInfoIndex(const Ref<SceneObject>& enemy) const {
    for (int i = 0; i < enemyInfoList.count(); ++i)
        if (enemyInfoList[i].enemyGameObject == enemy) return i;
    return -1;
}

void findObjectivesSystem::addEnemy(Ref<SceneObject> enemy) {
    if (!enemy || enemies.contains(enemy)) return;
    // Fires for the first enemy of an empty register, so again after the register has run empty in
    // between.
    if (enemies.empty() && useEventOnAnyTargetDetected) eventOnAnyTargetDetected();

    Ref<SceneObject> detected = applyDamage::getCharacterOrVehicle(enemy);
    if (!detected) detected = enemy;
    // A further part of something registered gets no record of its own but joins the owner's
    // parts. A vehicle that enters with its hull and then a door makes one record with two parts.
    if (detected != enemy && enemies.contains(detected)) {
        const int index = enemyInfoIndex(detected);
        if (index >= 0 && !enemyInfoList[index].vehicleParts.contains(enemy))
            enemyInfoList[index].vehicleParts.add(enemy);
        return;
    }

    enemyInfo record;
    record.Name = detected->name();
    record.enemyGameObject = detected;
    record.enemyTransform = Ref(detected->transform());
    record.placeToShoot = applyDamage::getPlaceToShoot(detected);
    record.enemeyHealthManagement = applyDamage::getHealthManagement(detected);
    // Counts as seen at registration, so the time limit for unseen targets starts here and not at
    // zero, which would end it at once.
    record.lastTimeEnemyVisible = Time::now();
    record.isCharacter = applyDamage::isCharacter(detected);
    record.isVehicle = applyDamage::isVehicle(detected);
    record.isOtherType = !record.isCharacter && record.isVehicle;
    if (record.isCharacter) record.enemyPlayerController = applyDamage::getPlayerControllerComponent(detected);
    if (record.enemyPlayerController) record.characterRadius = record.enemyPlayerController->characterRadius;
    if (record.isVehicle) record.vehicleParts.add(enemy);
    // Worked out before the record is moved into the list, since after the move its controller
    // reference can no longer be relied on.
    const bool announce = record.enemyPlayerController && addAndRemoveEnemyAroundToDetectedPlayers;
    // Both lists grow together here and shrink together on removal; `closestTarget` uses an index
    // found in one to read the other.
    enemies.add(detected);
    enemyInfoList.add(std::move(record));
    if (announce)
        applyDamage::sendCharacterAroundToAdd(detected, Ref(AIGameObject->transform()), sendCharacterAroundToAddName);

    // Outlives the record: `removeEnemy` leaves this list alone, so an enemy who comes back is
    // recognised without asking the factions.
    if (!fullEnemyList.contains(detected)) fullEnemyList.add(detected);

    // A partner who has become an enemy is given up at once, and the AI leaves the vehicle as
    // well.
    if (partner && fullEnemyList.contains(partner)) {
        removePartner();
        getOffFromVehicle();
    }
}

// Given the registered object itself, the record goes at once, whatever parts are still inside.
// Given a part, the owner is looked up, and a vehicle goes with its last part. Something unknown
// changes nothing.
void findObjectivesSystem::removeEnemy(Ref<SceneObject> enemy) {
    const Ref<Transform> AITransform = Ref(AIGameObject->transform());
    const int index = enemyInfoIndex(enemy);
    if (index >= 0) {
        factionManager->removeDetectedEnemyFromFaction(enemy);
        if (addAndRemoveEnemyAroundToDetectedPlayers && enemyInfoList[index].enemyPlayerController && enemy)
            applyDamage::sendCharacterAroundToRemove(enemy, AITransform, sendCharacterAroundToRemoveName);
        enemies.removeAt(index);
        enemyInfoList.removeAt(index);
        return;
    }

    if (!enemy) return;
    const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(enemy);
    const int ownerIndex = owner ? enemyInfoIndex(owner) : -1;
    if (ownerIndex < 0) return;
    enemyInfo& record = enemyInfoList[ownerIndex];
    if (!record.isVehicle) {
        if (addAndRemoveEnemyAroundToDetectedPlayers && record.enemyPlayerController)
            applyDamage::sendCharacterAroundToRemove(owner, AITransform, sendCharacterAroundToRemoveName);
        return;
    }
    // With hull and door registered, the hull's exit leaves the door and the record stays; the
    // door's exit then empties the parts and removes it.
    record.vehicleParts.remove(enemy);
    if (!record.vehicleParts.empty()) return;
    factionManager->removeDetectedEnemyFromFaction(owner);
    enemies.removeAt(ownerIndex);
    enemyInfoList.removeAt(ownerIndex);
}

void findObjectivesSystem::enemyLost(Ref<SceneObject> enemy) {
    removeEnemy(enemy);
}

// The choice of target.

void findObjectivesSystem::closestTarget() {
    currentEnemiesCount = enemies.count();
    const Vec3 AIPosition = AIGameObject->transform().position();

    if (enemies.empty()) {
        // The last enemy is gone while the AI fought or fled, so the whole engagement is wound up,
        // not just the flags below.
        if (onSpotted || runningAway) {
            removeTargetInfo();
            return;
        }
        previousEnemyAssigned = false;
        // An attack or an alert lends sight to the enemy it was about; once that is gone unspotted, to no one else.
        hasBeenAttacked = false;
        enemyAlertActive = false;
        if (runningAwayFromPosition &&
            distance(AIPosition, lastPositionBeforeRunningAwayFromPosition) > distanceFromRunningAwayPosition) {
            removeTargetInfo();
            runningAwayFromPosition = false;
            if (showDebugPrint) Log::debug("finishing running away from position state ");
        }
        return;
    }

    currentPosition = AIPosition;
    minimumDistance = longDistance;
    currentTargetIndex = -1;
    for (int i = 0; i < enemies.count(); ++i) {
        // A removal shifts the later indices, so the search begins again from the front, with -1
        // becoming 0 at the loop's step. For A, a destroyed one and B, the second pass runs over A
        // and B.
        if (!enemies[i]) {
            enemies.removeAt(i);
            enemyInfoList.removeAt(i);
            currentTargetIndex = -1;
            minimumDistance = longDistance;
            i = -1;
            continue;
        }
        const float enemyDistance = distance(enemies[i]->transform().position(), currentPosition);
        // Of two enemies equally far away, the one earlier in the list wins, which keeps the
        // choice steady. Whoever is `longDistance` away or more is not chosen, and the index can
        // stay at -1.
        if (enemyDistance < minimumDistance) {
            minimumDistance = enemyDistance;
            currentTargetIndex = i;
        }
    }
    currentEnemiesCount = enemies.count();
    if (currentTargetIndex < 0) return;

    targetToAttack = enemies[currentTargetIndex];
    // Refers into the list, so it must not be read after `removeEnemy`; the removals below return
    // straight away for that reason.
    const enemyInfo& record = enemyInfoList[currentTargetIndex];
    if (targetToAttack != previousEnemy) {
        previousEnemy = targetToAttack;
        currentEnemyInfoStored = false;
        // The sight ray's cached aim point belongs to whatever it looked at before, as a suspect or a target.
        temporalPlaceToShoot = nullptr;
        lastTimeEnemyVisible = record.lastTimeEnemyVisible;
        previousEnemyAssigned = true;
    }
    // A missing aim point also clears the flag, so the steps per target below are repeated as long
    // as there is none.
    if (!currentEnemyInfoStored || !placeToShoot) {
        currentEnemyInfo = record;
        currentEnemyTransform = record.enemyTransform;
        placeToShoot = record.placeToShoot;
        currentEnemyInfoStored = false;
    }
    currentEnemyPosition = targetToAttack->transform().position();

    // Tested before sight, so that a body is not spotted. The next call chooses another enemy or,
    // with none left, ends the engagement.
    if (record.enemeyHealthManagement && record.enemeyHealthManagement->checkIfDeadWithHealthManagement()) {
        removeEnemy(targetToAttack);
        return;
    }

    if (!currentEnemyInfoStored) {
        targetIsCharacter = record.isCharacter;
        targetIsVehicle = record.isVehicle;
        targetIsOtherType = record.isOtherType;
        currentPlayerController = record.enemyPlayerController;
        currentVehicleToAttack = record.isVehicle && record.enemeyHealthManagement
                                     ? record.enemeyHealthManagement->getVehicleHUDManagerWithHealthManagement()
                                     : nullptr;
    }

    // A driver is not fought himself. If he was already spotted, his vehicle takes his place at
    // once, by the same rules as if it had entered the sphere; otherwise it has to be detected on
    // its own. The vehicle is read before the removal.
    if (targetIsCharacter && currentPlayerController && currentPlayerController->driving) {
        const Ref<SceneObject> vehicle = onSpotted ? currentPlayerController->currentVehicle : nullptr;
        removeEnemy(targetToAttack);
        if (vehicle && !enemies.contains(vehicle)) {
            if (const Ref<vehicleHUDManager> hub = vehicle->getComponent<vehicleHUDManager>())
                checkTriggerInfo(hub->getVehicleCollider(), true);
        }
        return;
    }
    if (targetIsVehicle && currentVehicleToAttack && !currentVehicleToAttack->isBeingDriven) {
        removeEnemy(targetToAttack);
        return;
    }

    if (!currentEnemyInfoStored) fitCombatDistancesToTarget(record);

    if (!onSpotted) {
        seeingCurrentTarget = false;
        // The sphere's exit of a target moved out of it in one go, by a teleport, a respawn or a vehicle's exit, comes
        // with the next physics step; until then he is registered though out of reach, where a ray of any length
        // would see him. An attack, an alert or keeping track of whoever left lends sight beyond the sphere.
        const bool withinReach = !record.detectedBySphere || hasBeenAttacked || enemyAlertActive ||
                                 avoidLoseTrackOfDetectedTargets || detectionSphereHolds(*targetToAttack);
        const bool seen =
            (withinReach && (!checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(targetToAttack, false))) ||
            enemyAlertActive;
        seeingCurrentTarget = seen;
        if (seen) {
            lastTimeEnemyVisible = Time::now();
            const Vec3 toTarget = currentEnemyPosition - currentPosition;
            // `visionRange` is the whole opening, so half of it counts to either side: with 90
            // degrees, a target 40 degrees off is inside and one 50 degrees off is not.
            const bool insideCone =
                !useVisionRange || angle(AIGameObject->transform().forward(), toTarget) < visionRange * 0.5f;
            // Reads the controller without a check, so it may be called only where
            // `currentPlayerController` is known to be set. It also stores its answer in
            // `AICanSeeCurrentTarget`.
            const auto canSee = [&] {
                AICanSeeCurrentTarget = currentPlayerController->isCharacterVisibleToAI() || canSeeHiddenTargets ||
                                        canSeeTargetsOnStealthMode;
                return AICanSeeCurrentTarget;
            };
            if (insideCone || hasBeenAttacked || enemyAlertActive || ignoreVisionRangeActive) {
                if (!currentPlayerController) {
                    targetAdquired();
                } else if (checkingThreatVisible || !possibleThreatDetected || hasBeenAttacked || enemyAlertActive) {
                    if (canSee()) {
                        hasBeenAttacked = false;
                        enemyAlertActive = false;
                        targetAdquired();
                    }
                }
            } else if (toTarget.length() < minDistanceToAdquireTarget) {
                if (!currentPlayerController) {
                    targetAdquired();
                } else {
                    const bool visible = canSee();
                    AICanDetectCurrentTarget =
                        !currentPlayerController->stealthModeActive || canSeeTargetsOnStealthMode;
                    if (visible || (allowDetectionWhenTooCloseEvenNotVisible && AICanDetectCurrentTarget))
                        targetAdquired();
                }
            }
        } else if (useMaxTimeToLoseTargetIfNotVisible && lastTimeEnemyVisible > 0 &&
                   Time::now() > lastTimeEnemyVisible + maxTimeToLoseTargetIfNotVisible) {
            removeEnemy(targetToAttack);
            lastTimeEnemyVisible = 0;
            return;
        }
        // Asked again because `targetAdquired` may have changed the answer just above. If it did,
        // it also cleared `currentEnemyInfoStored`, so the navigation gets the target in this same
        // frame; if not, the navigation is left alone.
        if (!onSpotted) {
            currentEnemyInfoStored = true;
            return;
        }
    }

    // Runs once per target, not in each frame, so the navigation's settings are not overwritten
    // while it follows or flees.
    if (!currentEnemyInfoStored) {
        AINavMesh& navigation = *AINavMeshManager;
        const Ref<Transform> targetTransform = Ref(targetToAttack->transform());
        if (avoidEnemies) {
            navigation.avoidTarget(targetTransform);
            navigation.setAvoidTargetState(true);
            runningAway = true;
            checkEventOnSpottedStateChange();
        } else {
            navigation.setTarget(targetTransform);
            navigation.setTargetType(false, false);
        }
        navigation.patrolling = false;
    }
    currentEnemyInfoStored = true;
}

void findObjectivesSystem::fitCombatDistancesToTarget(const enemyInfo& record) {
    AINavMesh& navigation = *AINavMeshManager;
    if (record.isCharacter || record.isOtherType) {
        if (record.characterRadius > 0) {
            setExtraMinDistanceState(true, record.characterRadius);
            navigation.setExtraMinDistanceState(true, record.characterRadius);
        } else {
            // Takes back the extra distance that a previous, larger target may have left behind.
            setExtraMinDistanceState(false, 0);
            navigation.setExtraMinDistanceState(false, 0);
        }
        return;
    }
    if (!record.isVehicle || !currentVehicleToAttack) return;
    const float radius = currentVehicleToAttack->vehicleRadius;
    // With weapons or powers the vehicle's whole radius is added, with other attacks half: for a
    // radius of 3, that is 3 or 1.5.
    const float extra =
        attackType == AIAttackType::weapons || attackType == AIAttackType::powers ? radius : radius * 0.5f;
    setExtraMinDistanceState(true, extra);
    navigation.setExtraMinDistanceState(true, extra);
    const float navigationStop = navigation.minDistanceToEnemy;
    // If the AI stopped farther away than it can strike, it would stand there without reaching its
    // target. With a stop at 2.5, a melee distance of 1.8 becomes 2.6.
    if (minDistanceToCloseCombat < navigationStop) minDistanceToCloseCombat = navigationStop + 0.1f;
    if (minDistanceToMelee < navigationStop) minDistanceToMelee = navigationStop + 0.1f;
}

// Casts a ray from the eyes through the aim point and asks whether the first thing hit belongs to
// the target. The aim point is `placeToShoot` where set, then the one cached for a suspect, and
// last a point one unit above the target's origin.
bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect) {
    if (!targetToCheck) return false;
    Vec3 aimPoint;
    if (placeToShoot) {
        aimPoint = placeToShoot->position();
    } else {
        if (!temporalPlaceToShoot) temporalPlaceToShoot = applyDamage::getPlaceToShoot(targetToCheck);
        aimPoint = temporalPlaceToShoot ? temporalPlaceToShoot->position()
                                        : targetToCheck->transform().position() + targetToCheck->transform().up();
    }

    Ref<healthManagement> receiver;
    if (targetIsVehicle) {
        if (checkingSuspect) {
            if (!temporalHealthManagementToCheck)
                temporalHealthManagementToCheck = applyDamage::getHealthManagement(targetToCheck);
            receiver = temporalHealthManagementToCheck;
        } else if (currentVehicleToAttack) {
            receiver = Ref<healthManagement>(currentVehicleToAttack);
        }
    }

    const Vec3 eyes = rayCastPosition->position();
    // The ray runs on past the aim point, so a point that lies just in front of the target's
    // collider still leads to it.
    const std::optional<RayHit> hit =
        Physics::castRay(eyes, aimPoint - eyes, longDistance, layerToCheckRaycastToViewTarget);
    // Hitting nothing counts as not seen, so the target's own colliders must lie in
    // `layerToCheckRaycastToViewTarget`.
    if (!hit) return false;
    const Transform& hitTransform = hit->collider->transform();
    // Colliders on the target's children count as the target. For a vehicle the hierarchy is not
    // asked; its health component decides which surfaces belong to it.
    if (!targetIsVehicle) return hitTransform.isWithin(Ref(targetToCheck->transform()));
    if (!receiver) return false;
    if (receiver->checkIfDetectSurfaceBelongToVehicleWithHealthManagement(hit->collider)) return true;
    return checkingSuspect && Ref(receiver->object()) == targetToCheck;
}

void findObjectivesSystem::checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount) {
    if (!targetToAttack) return;
    // With 30, draws from 0 to 29 go on and the others stop; with 0 none goes on.
    if (Random::range(0, percent) >= probablityAmount) return;
    // The choice is refreshed first, since the nearest enemy may have changed; he is then spotted
    // without a test of sight.
    closestTarget();
    targetAdquired();
}

// The spotted state.

void findObjectivesSystem::targetAdquired() {
    if (showDebugPrint) Log::debug("Target acquired");
    // A resume still waiting from the last lost target would otherwise send the AI back to its
    // partner or patrol in the middle of the new fight.
    resumeRoutine.stop();
    resetVerticalCameraRotationActive = false;
    onSpotted = true;
    // Spotting answers an attack or an alert, also by a target without a controller, which leaves them set.
    hasBeenAttacked = false;
    enemyAlertActive = false;
    checkEventOnSpottedStateChange();

    AINavMesh& navigation = *AINavMeshManager;
    if (targetToAttack) {
        // Widens the sphere past the target, so that his next step away does not take him out of
        // it. At a distance of 12 with an extra of 5 the radius is 17; an AI that flees, with 10
        // to run, gets 27 and keeps noticing him on the way.
        float radius = distance(targetToAttack->transform().position(), AIGameObject->transform().position()) +
                       extraFieldOfViewRadiusOnSpot;
        if (avoidEnemies) radius += navigation.minDistanceToRunFromTarget;
        fovTrigger->setRadius(radius);
        currentFovRadius = radius;
    }

    // The delayed switch-on is stopped before the view triggers go off, or it would turn them on
    // again during the fight.
    viewTriggerRoutine.stop();
    if (viewTrigger && viewTrigger->active()) viewTrigger->setActive(false);
    if (mainAIViewTriggerSystem && mainAIViewTriggerSystem->object().active())
        mainAIViewTriggerSystem->object().setActive(false);

    navigation.lookAtTaget(true);
    factionManager->addDetectedEnemyFromFaction(targetToAttack);
    playerControllerManager->setCharacterStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted) alertAIFactionFromTargetToAttack(targetToAttack);

    resetCheckingNoiseState();
    // Makes `closestTarget` do its work per target again, which includes handing the target to the
    // navigation.
    currentEnemyInfoStored = false;
    checkIfReturnCompleteActive = false;
    runningAwayFromPosition = false;
    if (pauseMovementWhenCheckingThreats) navigation.moveNavMeshPaused = false;
}

void findObjectivesSystem::removeTargetInfo() {
    if (showDebugPrint) Log::debug("remove target info");
    // Must be read before `onSpotted` is cleared below: an AI that had spotted someone has to
    // return to its place and level its eyes.
    if (onSpotted) {
        checkIfReturnCompleteActive = true;
        resetVerticalCameraRotationActive = true;
    }
    placeToShoot = nullptr;
    targetToAttack = nullptr;
    previousEnemy = nullptr;
    onSpotted = false;
    previousEnemyAssigned = false;
    currentEnemyInfoStored = false;
    lookingAtTargetPosition = false;
    lastTimeSpotted = Time::now();

    // Comes after `onSpotted` is cleared, since the call picks the event from that flag.
    checkEventOnSpottedStateChange();

    fovTrigger->setRadius(originalFOVRadius);
    currentFovRadius = originalFOVRadius;
    // Waits before the view triggers come back; restarting means that a second loss counts the
    // delay from its own moment.
    restart(viewTriggerRoutine, enableViewTriggerLater());

    AINavMesh& navigation = *AINavMeshManager;
    navigation.removeTarget();
    // An attack from where it stood held the move; without a target nothing would release it again.
    navigation.moveNavMeshPaused = false;
    if (avoidEnemies) {
        navigation.setAvoidTargetState(false);
        runningAway = false;
    }

    if (useDelayToResumeActivityAfterOnSpottedDisable)
        restart(resumeRoutine, resumeRegularActivityLater());
    else
        resumeRegularActivity();
}

Routine findObjectivesSystem::enableViewTriggerLater() {
    co_await seconds(delayToEnableViewTriggerAfterTargetLost);
    if (viewTrigger && !viewTrigger->active()) viewTrigger->setActive(true);
    if (mainAIViewTriggerSystem && !mainAIViewTriggerSystem->object().active())
        mainAIViewTriggerSystem->object().setActive(true);
}

Routine findObjectivesSystem::resumeRegularActivityLater() {
    co_await seconds(delayToResumeActivityAfterOnSpottedDisable);
    resumeRegularActivity();
}

void findObjectivesSystem::resumeRegularActivity() {
    AINavMesh& navigation = *AINavMeshManager;
    navigation.lookAtTaget(false);
    // A partner goes before the patrol, and an AI that wanders is not sent back to one. The patrol
    // is taken up at the way point closest to where the AI ended up.
    if (partner) {
        navigation.setTarget(Ref(partner->transform()));
        navigation.patrolling = false;
        navigation.setTargetType(true, false);
    } else if (AIPatrolManager && !AIPatrolManager->paused && !wanderEnabled) {
        navigation.patrollingPaused = false;
        AIPatrolManager->setClosestWayPoint();
        AIPatrolManager->setReturningToPatrolState(true);
    }
    resetCheckThreatValues();
}

void findObjectivesSystem::checkEventOnSpottedStateChange() {
    if (onSpotted) {
        if (useEventOnSpotted) eventOnSpotted();
        return;
    }
    if (useEventOnNoEnemies) eventOnNoEnemies();
    // Reached in the branch without a spotted target, whether or not the event is in use.
    resetBehaviorStates();
}

// Alerts and messages of the factions.

void findObjectivesSystem::alertAIFactionFromTargetToAttack(Ref<SceneObject> newTarget) {
    factionManager->alertFactionOnSpotted(alertFactionRadius, newTarget, AIGameObject->transform().position());
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayer() {
    if (const Ref<SceneObject> player = VLM_Utils::findMainPlayerOnScene()) alertAIFactionFromTargetToAttack(player);
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayerOnDeath() {
    if (alertFactionFromPlayerOnDeath) alertAIFactionToSearchAndAttackPlayer();
}

void findObjectivesSystem::checkCharactersAroundAI() {
    // The loop walks over a copy, so whatever a registration sets off may change `notEnemies`
    // without disturbing it.
    const List<Ref<SceneObject>> around = notEnemies;
    for (const Ref<SceneObject>& character : around) enemyDetected(character);
}

void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> objectToRemove) {
    removeEnemy(objectToRemove);
    // Needed besides `removeEnemy`: as long as the object is on this list, `checkCharacterFaction`
    // calls it an enemy and its next entry would register it again.
    fullEnemyList.remove(objectToRemove);
    if (posibleThreat && posibleThreat == objectToRemove) resetCheckThreatValues();
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {
    factionManager->removeCharacterAsTargetOnSameFaction(AIGameObject);
}

// The engagement is ended while its target is still known, and the memory of enemies is emptied
// before the new search, so that the factions judge whoever is found.
void findObjectivesSystem::resetAITargets() {
    if (onSpotted || runningAway || !enemies.empty()) removeTargetInfo();
    resetCheckThreatValues();
    fullEnemyList.clear();
    searchEnemiesAround();
}

void findObjectivesSystem::searchEnemiesAround() {
    // The two parallel lists are cleared together, and `closestTarget` then finds them empty and
    // ends a fight or flight still going on. Known enemies in `fullEnemyList` are kept.
    enemies.clear();
    notEnemies.clear();
    enemyInfoList.clear();
    closestTarget();
    if (searchEnemiesAroundOnGetUpEnabled) forceFovTriggerToDetectAnythingAround();
}

void findObjectivesSystem::clearFullEnemiesList() {
    // Records already in the register stay; the factions' word counts again for whoever is judged
    // from now on.
    fullEnemyList.clear();
}

void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() {
    // Switching the sphere off and on makes the colliders already inside count as entering, which
    // brings them through `onTriggerEnter` once more.
    fovTrigger->setEnabled(false);
    fovTrigger->setEnabled(true);
}

// Pausing.

void findObjectivesSystem::pauseAction(bool state) {
    AIPaused = state;
    AIDead = playerControllerManager->checkIfPlayerDeadFromHealthComponent();

    if (AIDead) {
        if (AIPatrolManager) AIPatrolManager->pausePatrolStateOnAI();
        // The registered enemies are told that this AI is gone, or they would go on counting a
        // dead one among those around them.
        if (addAndRemoveEnemyAroundToDetectedPlayers && sendRemoveEnemyAroundOnDeath) {
            const Ref<Transform> AITransform = Ref(AIGameObject->transform());
            const List<Ref<SceneObject>> detected = enemies;
            for (const Ref<SceneObject>& enemy : detected)
                if (enemy)
                    applyDamage::sendCharacterAroundToRemove(enemy, AITransform, sendCharacterAroundToRemoveName);
        }
    } else {
        resetAttackState();
    }

    if (ignoreVisionRangeWhenGetUp && !playerControllerManager->actionActive) {
        ignoreVisionRangeActive = true;
        gettingUpActive = true;
        lastTimePaused = Time::now();
    }

    // A resume does not set the AI going at once: the flag makes `runFrame` wait until the
    // character can move.
    if (state)
        runningAwayFromPosition = false;
    else
        checkingIfCanMoveAfterGettingUp = true;

    if (wanderEnabled) disableWanderValues();
    targetDetectionActiveOnPausedAIState = false;
    checkTargetsOnTriggerPaused = false;
    resetBehaviorStates();
}

// Does not start the clock, which `setPauseTargetDetectionOnTriggerDuration` does; with an old
// start time the pause could end in the next frame. Ending it by hand does not make the sphere
// report again, as running out does.
void findObjectivesSystem::setCheckTargetsOnTriggerPausedState(bool state) {
    checkTargetsOnTriggerPaused = state;
}

void findObjectivesSystem::setPauseTargetDetectionOnTriggerDuration(float newDuration) {
    checkTargetsOnTriggerPausedDuration = newDuration;
    lastTimeCheckTargetsOnTriggerPaused = Time::now();
}

// Queries and the eyes.

float findObjectivesSystem::getDistanceToTarget() const {
    // -1 stands for no spotted target. It is smaller than a real distance, so callers must rule it
    // out before asking whether the target is near enough.
    if (!onSpotted || !targetToAttack) return -1;
    return distance(targetToAttack->transform().position(), AIGameObject->transform().position());
}

float findObjectivesSystem::getRemainingDistanceToTarget() const {
    return AINavMeshManager->getRemainingDistanceToTarget();
}

void findObjectivesSystem::setRayCastPositionOffsetValue(float offsetValue) {
    // Replaces the whole local position, so a sideways or forward offset of the eyes is set to
    // zero along with the height.
    rayCastPosition->setLocalPosition(Vec3::up * offsetValue);
}

void findObjectivesSystem::setOriginalRayCastPositionOffsetValue() {
    setRayCastPositionOffsetValue(originalRayCastPositionHeight);
}

// Settings from the editor. There is no editor in play: each sets its field.

void findObjectivesSystem::setExtraFieldOfViewRadiusOnSpotFromEditor(float value) {
    extraFieldOfViewRadiusOnSpot = value;
}

void findObjectivesSystem::setAvoidEnemiesStateFromEditor(bool state) {
    // Read when a target is handed to the navigation, so one already being chased is not turned
    // into one to flee by this alone.
    avoidEnemies = state;
}

void findObjectivesSystem::setVisionRangeValueFromEditor(float value) {
    // The whole opening in degrees, of which `closestTarget` allows half to either side.
    visionRange = value;
}

void findObjectivesSystem::setUseVisionRangeStateFromEditor(bool state) {
    useVisionRange = state;
}

void findObjectivesSystem::setCanHearNoisesStateFromEditor(bool state) {
    canHearNoises = state;
}

void findObjectivesSystem::setWanderEnabledStateFromEditor(bool state) {
    // Leaves `originalWanderEnabled` as it was stored at the start.
    wanderEnabled = state;
}

void findObjectivesSystem::setFollowPartnerOnTriggerStateFromEditor(bool state) {
    // Concerns partners still to be found; one already followed is kept.
    followPartnerOnTrigger = state;
}

void findObjectivesSystem::setUseNoiseReactionInfoStateFromEditor(bool state) {
    useNoiseReactionInfo = state;
}

void findObjectivesSystem::setUseAbilitiesBehaviorStateFromEditor(bool state) {
    // Takes effect only where `abilitiesAIBehavior` is assigned, as `runFrame` asks for both.
    useAbilitiesBehavior = state;
}

}  // namespace Velmora
