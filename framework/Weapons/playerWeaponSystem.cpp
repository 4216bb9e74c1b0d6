/*
 * Prepares a weapon from its settings and then drives it through one routine that wakes after each
 * physics step. The character must be set before `getWeaponComponents`, which in turn supplies the
 * managers that `initializeComponents` uses without checking. `activateWeaponUpdate` starts the
 * routine only while the object is enabled, and `weaponUpdateActive` is cleared wherever the
 * routine is stopped or runs out. Each pass handles casings, the fire clip or reload check, homing
 * and bursts while the weapon is held ready, and clears old casings in either case.
 */
#include "framework/Weapons/playerWeaponSystem.h"

#include <limits>

#include "engine/Animation/Animator.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/playerWeaponsManager.h"

// Setting the weapon up once, its object switched on and off, and the update that runs after each physics step while
// the weapon is current.

namespace Velmora {

using namespace engine;

namespace {

/// The update goes on this long after the weapon stops being current, in seconds.
constexpr float updateAfterCurrent = 5;

}  // namespace

void playerWeaponSystem::onStart() {
    InitializeAudioElements();
    initializeComponents();
}

void playerWeaponSystem::onEnable() {
    weaponObjectActive = true;
}

void playerWeaponSystem::onDisable() {
    weaponObjectActive = false;
    weaponUpdateActive = false;
    // Holstering or getting into a vehicle mid-reload ends the reload routine with the object; a reload left marked
    // as running would keep the weapon from ever firing or reloading again. A component merely switched off keeps
    // its routines, and its reload goes on.
    if (!object().isActiveInHierarchy()) reloading = false;
}

// A sound that is not set leaves the clip of its audio element as it was.
void playerWeaponSystem::InitializeAudioElements() {
    weaponSettings.InitializeAudioElements();
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;
    if (markTargetSound) markTargetAudioElement.clip = markTargetSound;
}

// The guard matters beyond saving time: a second pass would append the name suffix again and
// record values changed during play as the originals.
void playerWeaponSystem::initializeComponents() {
    if (componentsInitialized) return;
    componentsInitialized = true;
    weaponInfo& settings = weaponSettings;

    object().setName(object().name() + " (" + settings.Name + ") ");
    currentWeaponEffectsSource = weaponEffectsSource;
    setAmmoValues();
    // Must be read before the weapon may move under `weaponParent` below.
    originalParent = transform().parent();

    if (settings.weaponParent) {
        // In first person the weapon stays under its present parent, but the holster positions are
        // still gathered under `weaponParent`.
        if (!weaponsManager->isFirstPersonActive()) transform().setParent(settings.weaponParent);
        createKeepPositionsParent();
    }
    if (settings.HUD) settings.HUD->setActive(false);

    if (settings.useFireAnimation && !settings.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->setSpeed(settings.animation, settings.animationSpeed);
    } else {
        // Marks the casing as already made, because `updateWeaponState` creates one whenever this
        // flag is false and there is no fire clip to wait for.
        shellCreated = true;  // No casings before the first shot.
    }
    if (settings.useReloadAnimation) weaponHasAnimation = true;

    // From here on, these copies keep the authored values apart from the live settings, which may
    // change during play.
    originalWeaponSpeed = weaponSpeed;
    originalFireRate = settings.fireRate;
    originalProjectileDamage = settings.projectileDamage;
    originalAutomaticMode = settings.automatic;
    orignalUseBurst = settings.useBurst;
    originalSpreadState = settings.useProjectileSpread;
    originalIsExplosiveState = settings.isExplosive;
    originalDamageTargetOverTimeState = settings.damageTargetOverTime;
    originalRemoveDamageTargetOverTimeState = settings.removeDamageOverTimeState;
    originalSedateCharactersState = settings.sedateCharacters;
    originalPushCharacterState = settings.pushCharacter;
    originalProjectileWithAbilityState = settings.projectileWithAbility;
    originalSliceObjectsDetected = settings.sliceObjectsDetected;
    originalWeaponProjectile = weaponProjectile;
    usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();

    // Range and layer mask are both settled here once; the custom mask of the manager wins over
    // the weapon's own if it is switched on.
    currentRaycastDistance =
        settings.useInfiniteRaycastDistance ? std::numeric_limits<float>::infinity() : settings.maxRaycastDistance;
    currentLayerToCheck = weaponsManager->useCustomLayerToCheck ? weaponsManager->customLayerToCheck : layer;
}

// Collects the holster transforms for single, right-hand and left-hand carrying under one new
// child of `weaponParent`, so they follow that parent together. `IKWeaponManager` and its
// third-person info must already be set.
void playerWeaponSystem::createKeepPositionsParent() {
    const weaponInfo& settings = weaponSettings;
    SceneObject& keepParent = SceneObject::create(settings.Name + " Keep Positions Parent", settings.weaponParent);
    Transform& parent = keepParent.transform();
    parent.setLocalScale(Vec3::one);
    parent.setLocalPosition(Vec3::zero);
    parent.setLocalRotation(Quat{});

    IKWeaponSystem& handling = *IKWeaponManager;
    const auto moveUnder = [&](Ref<Transform> holster, const char* name) {
        // A weapon without one of the holsters simply skips it.
        if (!holster) return;
        holster->setParent(Ref(parent));
        holster->object().setName(name);
    };
    moveUnder(handling.thirdPersonWeaponInfo->keepPosition, "Keep Position Single Weapon");
    moveUnder(handling.thirdPersonWeaponInfo->rightHandDualWeaopnInfo.keepPosition, "Keep Position Right Dual Weapon");
    moveUnder(handling.thirdPersonWeaponInfo->leftHandDualWeaponInfo.keepPosition, "Keep Position Left Dual Weapon");
}

// Call this while the weapon is still a child of the object with the `IKWeaponSystem`: once
// `initializeComponents` has moved it under `weaponParent`, the parent lookup would start from the
// wrong object.
void playerWeaponSystem::getWeaponComponents() {
    IKWeaponManager = transform().parent()->object().getComponent<IKWeaponSystem>();
    weaponsManager = IKWeaponManager->weaponsManager;
    mainCamera = weaponsManager->getMainCamera();
    mainCameraTransform = weaponsManager->getMainCameraTransform();
    weaponEffectsSource = getComponent<AudioSource>();
    weaponAnimation = getComponent<ClipPlayer>();
    // Inactive children are included so that a parable that is switched off is found as well.
    parable = getComponentInChildren<launchTrayectory>(Inactive::Include);
    playerCollider = playerControllerGameObject->getComponent<Collider>();
}

void playerWeaponSystem::setCharacter(Ref<SceneObject> controller, Ref<SceneObject> camera) {
    playerControllerGameObject = controller;
    playerCameraGameObject = camera;
}

// With `useHumanBodyBonesEnum` on, the bone replaces the given parent and the animator must not be
// null; otherwise the animator is not used. Call it before `initializeComponents`, which reads the
// result only once.
void playerWeaponSystem::setWeaponParent(Ref<Transform> parent, Ref<Animator> animator) {
    weaponSettings.weaponParent = useHumanBodyBonesEnum ? animator->bone(weaponParentBone) : parent;
}

// If no decal manager is referenced, one is requested for the scene and then searched for. The old
// names are cleared only after that succeeds, so a failed search leaves the list intact.
void playerWeaponSystem::getImpactListInfo() {
    if (!impactDecalManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(mainDecalManagerName);
        impactDecalManager = findComponent<decalManager>();
    }
    if (!impactDecalManager) return;
    impactDecalList.clear();
    for (const auto& impact : impactDecalManager->impactListInfo) impactDecalList.add(impact.name);
}

// Does nothing while the object is disabled. The routine goes through the same handle that
// `stopActivateWeaponUpdate` stops.
void playerWeaponSystem::activateWeaponUpdate() {
    if (!weaponObjectActive) return;
    restart(updateWeaponCoroutine, updateWeapon());
    weaponUpdateActive = true;
}

void playerWeaponSystem::stopActivateWeaponUpdate() {
    updateWeaponCoroutine.stop();
    weaponUpdateActive = false;
}

bool playerWeaponSystem::isWeaponUpdateActive() {
    return weaponUpdateActive;
}

// The wait comes first, so nothing is updated in the call that starts the routine. If the weapon
// was last active at 12 s and is no longer current, the first pass after 17 s is the last one.
Routine playerWeaponSystem::updateWeapon() {
    while (true) {
        co_await afterPhysicsStep();
        updateWeaponState();
        if (!currentWeapon && Time::now() > lastTimeWeaponActive + updateAfterCurrent) {
            weaponUpdateActive = false;
            co_return;
        }
    }
}

void playerWeaponSystem::updateWeaponState() {
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        const weaponInfo& settings = weaponSettings;
        // True at once when there is no clip to wait for; otherwise the clip must have been played
        // forward and have stopped, so the casing appears at its end.
        const bool fireClipDone = !weaponHasAnimation || !weaponAnimation || !settings.useFireAnimation ||
                                  (animationForwardPlayed && !weaponAnimation->isPlaying(settings.animation));
        if (!shellCreated && !settings.createShellsOnReload && fireClipDone) createShells();

        // A reload holds back both the fire clip and the automatic reload check, while homing and
        // bursts below carry on.
        if (!reloading) {
            // For an animated weapon that uses ammunition, a `clipSize` of 3 steps the clip and 0
            // leads to the reload check. Without ammunition use it steps the clip even at 0, and a
            // weapon with no fire clip takes the reload check on each pass.
            if (weaponHasAnimation && weaponAnimation && settings.useFireAnimation &&
                (settings.clipSize > 0 || !settings.weaponUsesAmmo)) {
                updateFireAnimation();
                checkReloadWeaponState = false;
            } else {
                checkReloadWeaponState = true;
                checkAutomaticReload();
            }
        }
        lockHomingTargets();
        updateBurst();
    }
    // Outside the condition above, so casings are still cleared after aiming ends and during the
    // last seconds of the routine.
    removeShellsAfterTime();
}

// Of the two flags handed over, `animationForwardPlayed` is also the one that `updateWeaponState`
// waits for before making a casing.
void playerWeaponSystem::updateFireAnimation() {
    // Called only with a clip player: the update asks for one first.
    const weaponInfo& settings = weaponSettings;
    fireWeaponShots::stepFireClip(weaponAnimation, settings.animation, settings.animationSpeed,
                                  settings.playAnimationBackward, animationForwardPlayed, animationBackPlayed);
}

}  // namespace Velmora
