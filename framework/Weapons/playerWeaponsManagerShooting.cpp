/*
 * Turns trigger input into calls on the held weapon or pair, and uses rays cast from the camera to
 * end automatic fire, block shooting at listed targets and mark characters or vehicles. Single and
 * dual fire both end in pressTrigger, which updates the caller's shooting flag before firing. The
 * three ray checks are meant to be called repeatedly: they remember the last object or result and
 * do their main work only when it changes. They share the hit member, which a miss leaves
 * untouched.
 */
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/ObjectivesMissionSystem/playerScreenObjectivesSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// A missing camera transform gives the same empty result as a ray that hits nothing, so callers
// handle both with one test.
std::optional<RayHit> castFromCamera(const Ref<Transform>& cameraTransform, float length, LayerMask layers) {
    if (!cameraTransform) return std::nullopt;
    return Physics::castRay(cameraTransform->position(), cameraTransform->forward(), length, layers);
}

}  // namespace

// A release clears the flag and is passed on to the weapon, while a press goes through
// pressTrigger and then refreshes the ammo text, so the text is updated after the shot call.
void playerWeaponsManager::shootWeapon(bool state) {
    if (playerIsBusy()) return;
    if (!state) {
        shootingSingleWeapon = false;
        if (currentWeaponSystem) currentWeaponSystem->shootWeapon(isThirdPersonView, false);
        return;
    }
    // This test comes after the release branch, so a burst in progress refuses a new press but
    // still lets a release reach the weapon.
    if (!currentWeaponSystem || currentWeaponSystem->shootingBurst) return;
    pressTrigger(currentIKWeapon, currentWeaponSystem, shootingSingleWeapon);
    checkToUpdateInventoryWeaponAmmoText();
    currentWeaponSystem->checkWeaponAbilityHoldButton();
}

// The firing weapon must not be null, and both callers check that first; the handling part may be
// null, which only skips the cursor step. shootingFlag refers to the caller's member, so the same
// code serves the single, right and left weapons.
void playerWeaponsManager::pressTrigger(const Ref<IKWeaponSystem>& handling, const Ref<playerWeaponSystem>& firing,
                                        bool& shootingFlag) {
    if (handling && handling->cursorHidden) {
        enableOrDisableGeneralWeaponCursor(true);
        handling->setCursorHiddenState(false);
    }
    disablePlayerRunningState();
    // A press during a reload or on an empty magazine still reaches the weapon, which decides what it does, but the
    // character does not count as shooting.
    shootingFlag = !firing->reloading && firing->weaponSettings.clipSize > 0;
    // The shot comes after the flag is set, so the magazine is judged as it stood before this
    // press: with clipSize 1 the flag becomes true even if this shot uses the last round.
    firing->shootWeapon(isThirdPersonView, true);
    setLastTimeFired();
    lastTimeWeaponUsed = Time::now();
}

// shootBothWeapons takes priority over rightWeapon, and with neither set the call is for the left
// weapon. For example, (true, false, true) presses the right trigger, passes the early return and
// goes on to press the left, while (false, false, true) releases both inside the first block.
void playerWeaponsManager::shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons) {
    if (playerIsBusy()) return;
    if (rightWeapon || shootBothWeapons) {
        if (!state) {
            shootingRightWeapon = false;
            if (currentRightWeaponSystem) currentRightWeaponSystem->shootWeapon(isThirdPersonView, false);
            if (shootBothWeapons) {
                shootingLeftWeapon = false;
                if (currentLeftWeaponSystem) currentLeftWeaponSystem->shootWeapon(isThirdPersonView, false);
            }
            return;
        }
        pressDualTrigger(currentRightIKWeapon, currentRightWeaponSystem, shootingRightWeapon);
        // Only a press for the right weapon alone stops here; a press for both falls through to
        // the left weapon below.
        if (rightWeapon && !shootBothWeapons) return;
    }
    if (!state) {
        shootingLeftWeapon = false;
        if (currentLeftWeaponSystem) currentLeftWeaponSystem->shootWeapon(isThirdPersonView, false);
        return;
    }
    pressDualTrigger(currentLeftIkWeapon, currentLeftWeaponSystem, shootingLeftWeapon);
}

// The null and burst checks are made per weapon, so one hand that is empty or in mid-burst does
// not keep the other from firing.
void playerWeaponsManager::pressDualTrigger(const Ref<IKWeaponSystem>& handling, const Ref<playerWeaponSystem>& firing,
                                            bool& shootingFlag) {
    if (!firing || firing->shootingBurst) return;
    pressTrigger(handling, firing, shootingFlag);
    firing->checkWeaponAbilityHoldButton();
}

void playerWeaponsManager::resetAutoShootValues() {
    // checkAutoShootOnTag calls this on every miss, so without this guard a trigger the player
    // holds by hand would be let go each time the ray found nothing.
    if (!autoShootOnTagActive) return;
    releaseAutoShootTrigger();
    previousTargetDetectedOnAutoShootOnTag = {};
    currentTargetDetectedOnAutoShootOnTag = {};
    autoShootOnTagActive = false;
}

// This sets autoShootOnTagActive and releases the trigger when automatic fire ends, but it does
// not press the trigger itself. Tags and layers are read only when the object hit changes, so a
// new tag on the same object goes unnoticed while it stays the remembered one.
void playerWeaponsManager::checkAutoShootOnTag() {
    if (!currentWeaponCanAutoShootOnTag || !currentWeaponSystem) {
        resetAutoShootValues();
        return;
    }
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    const std::optional<RayHit> found =
        castFromCamera(mainCameraTransform, settings.maxDistanceToRaycast, settings.layerToAutoShoot);
    if (!found) {
        resetAutoShootValues();
        return;
    }
    hit = *found;
    currentTargetDetectedOnAutoShootOnTag = Ref(hit.collider->object());
    // The same object under the crosshair keeps automatic fire as it is.
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag == currentTargetDetectedOnAutoShootOnTag)
        return;
    previousTargetDetectedOnAutoShootOnTag = currentTargetDetectedOnAutoShootOnTag;
    // The owning character or vehicle, when there is one, is judged in place of the object hit, so
    // both the tag and the layer below are the owner's.
    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(currentTargetDetectedOnAutoShootOnTag);
    if (!target) target = currentTargetDetectedOnAutoShootOnTag;
    // The old state is saved before it is overwritten, because only a change from active to
    // inactive may release the trigger. Moving from one listed target straight to another keeps
    // firing.
    const bool wasActive = autoShootOnTagActive;
    autoShootOnTagActive = settings.autoShootTagList.contains(target->tag()) ||
                           (settings.shootAtLayerToo && settings.layerToAutoShoot.contains(target->layer()));
    // A new object that does not count ends automatic fire like a miss does: the held trigger is let go.
    if (wasActive && !autoShootOnTagActive) releaseAutoShootTrigger();
}

void playerWeaponsManager::releaseAutoShootTrigger() {
    if (usingDualWeapon)
        shootDualWeapon(false, false, true);
    else
        shootWeapon(false);
}

void playerWeaponsManager::checkAvoidShootOnTag() {
    if (!currentWeaponCanWeaponAvoidShootAtTag || !currentWeaponSystem) {
        if (avoidShootCurrentlyActive) {
            avoidShootCurrentlyActive = false;
            shootWeaponEnabled = true;
        }
        return;
    }
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    // Starting from false means that a miss, or a weapon that is not raised in either view, counts
    // as nothing to avoid.
    bool active = false;
    if ((aimingInThirdPerson && carryingWeaponInThirdPerson) || carryingWeaponInFirstPerson) {
        const std::optional<RayHit> found =
            castFromCamera(mainCameraTransform, settings.avoidShootMaxDistanceToRaycast, settings.layertToAvoidShoot);
        if (found) {
            hit = *found;
            const Ref<SceneObject> hitObject = Ref(hit.collider->object());
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hitObject);
            // An owner that is the player's own object is treated like no owner, and the hit
            // object is judged instead.
            if (owner && owner.get() != &object()) {
                active = settings.avoidShootTagList.contains(owner->tag());
            } else {
                // The layer counts only for what belongs to no other character or vehicle.
                active = settings.avoidShootTagList.contains(hitObject->tag()) ||
                         (settings.avoidShootAtLayerToo && settings.layertToAvoidShoot.contains(hitObject->layer()));
            }
        }
    }
    avoidShootCurrentlyActive = active;
    // The shooting permission and lowered pose are written only when the result changes, so values
    // set elsewhere in between are not overwritten on every call.
    if (active == avoidShootPreviouslyActive) return;
    avoidShootPreviouslyActive = active;
    shootWeaponEnabled = !active;
    if (settings.useLowerPositionOnAvoidShoot) carryWeaponInLowerPositionActive = active;
}

// In third person, aiming in either view meets the aim requirement; in first person only
// first-person aiming does.
void playerWeaponsManager::checkIfCanMarkTargets() {
    if (!canMarkTargets || !currentWeaponCanMarkTargets || !currentWeaponSystem) return;
    playerWeaponSystem& firing = *currentWeaponSystem;
    if (isThirdPersonView) {
        if (!firing.canMarkTargetsOnThirdPerson) return;
        if (firing.aimOnFirstPersonToMarkTarget && !aimingInThirdPerson && !aimingInFirstPerson) return;
    } else {
        if (!firing.canMarkTargetsOnFirstPerson) return;
        if (firing.aimOnFirstPersonToMarkTarget && !aimingInFirstPerson) return;
    }
    const std::optional<RayHit> found =
        castFromCamera(mainCameraTransform, firing.maxDistanceToMarkTargets, firing.markTargetsLayer);
    if (!found) return;
    hit = *found;
    const Ref<SceneObject> hitObject = Ref(hit.collider->object());
    currentObjectToMarkTargetDetected = hitObject;
    if (currentObjectToMarkTargetDetected == previousObjectToMarkTargetDetected) return;
    // The object is remembered before its tag is tested, so an unlisted one is also rejected just
    // once. A miss does not clear it: looking away and back at the same object does nothing until
    // another object has been hit.
    previousObjectToMarkTargetDetected = currentObjectToMarkTargetDetected;

    // The tag tested is that of the object hit, not its owner's as in automatic fire, yet the
    // marker is placed on the owner.
    if (!firing.tagListToMarkTargets.contains(hitObject->tag())) return;
    const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hitObject);
    if (!owner) return;
    float height = applyDamage::getCharacterHeight(owner);
    // A negative height is replaced by 2, while zero is kept. The value becomes the marker's
    // vertical offset.
    if (height < 0) height = 2;
    // The marker service keeps one marker per object, so a listed target is not marked twice.
    addElementToPlayerList(owner, false, false, true, false, true, false, 0, 1, 1, 1, 1, height, firing.markTargetName,
                           false, true, -1, false);
    if (firing.useMarkTargetSound) firing.playSound(firing.markTargetAudioElement);
}

void playerWeaponsManager::setCurrentWeaponCanMarkTargetsState(bool state) {
    currentWeaponCanMarkTargets = state;
}

// Turning this off does not release the trigger at once; the next checkAutoShootOnTag call does so
// if automatic fire was active.
void playerWeaponsManager::setCurrentWeaponCanAutoShootOnTagState(bool state) {
    currentWeaponCanAutoShootOnTag = state;
}

void playerWeaponsManager::setCurrentWeaponCanWeaponAvoidShootAtTagState(bool state) {
    currentWeaponCanWeaponAvoidShootAtTag = state;
}

// Only the flags of the current mode change, and no weapon is told to fire or stop.
void playerWeaponsManager::setShootingState(bool state) {
    if (usingDualWeapon) {
        shootingRightWeapon = state;
        shootingLeftWeapon = state;
    } else {
        shootingSingleWeapon = state;
    }
}

// In dual mode one firing hand is enough: right false and left true gives true. The flags of the
// mode not in use are ignored.
bool playerWeaponsManager::isCharacterShooting() {
    return usingDualWeapon ? shootingRightWeapon || shootingLeftWeapon : shootingSingleWeapon;
}

// The four colour numbers are packed into one Color and iconOffset becomes the Y part of a vector,
// so 2 gives (0, 2, 0). Without an objectives manager the request is dropped silently.
void playerWeaponsManager::addElementToPlayerList(Ref<SceneObject> obj, bool addMapIcon, bool useCloseDistance,
                                                  bool showOffScreen, bool showMapWindowIcon, bool showDistanceInfo,
                                                  bool showDistanceOffScreenInfo, float radiusDistance, float red,
                                                  float green, float blue, float alpha, float iconOffset,
                                                  const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                                  bool removeCustomObjectiveColor, int buildingIndex,
                                                  bool addIconOnRestOfPlayers) {
    if (!playerScreenObjectivesManager) return;
    playerScreenObjectivesManager->addElementToPlayerList(
        obj, addMapIcon, useCloseDistance, showOffScreen, showMapWindowIcon, showDistanceInfo,
        showDistanceOffScreenInfo, radiusDistance, Color(red, green, blue, alpha), Vec3(0, iconOffset, 0),
        objectiveIconName, useCustomObjectiveColor, removeCustomObjectiveColor, buildingIndex, addIconOnRestOfPlayers);
}

void playerWeaponsManager::removeLocatedEnemiesIcons(Ref<SceneObject> objectToRemove) {
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->removeElementFromListByPlayer(objectToRemove);
}

}  // namespace Velmora
