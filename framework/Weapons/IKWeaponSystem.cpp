/*
 * Runs the update loop of one weapon and picks the poses, sway and first-person arms that suit the
 * current view. `setWeaponSystemManager` has to come first, because it finds the firing part and
 * the character's weapon manager that the other methods go through; `initializeComponents` then
 * prepares both view records and starts the loop. The loop lives on for a while after the weapon
 * stops being current, then ends itself. Pose lookups choose by view first, then by whether the
 * weapon is one of a pair and in which hand. Many of the remaining methods forward to those two
 * objects.
 */
#include "framework/Weapons/IKWeaponSystem.h"

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponBuilder.h"

namespace Velmora {

using namespace engine;

namespace {

/// A weapon that stopped being current keeps its update loop this long, in seconds.
constexpr float updateLingerAfterCurrent = 5;
/// The sway reset ends when the weapon is this close to its rest pose (degrees, metres), or a second late.
constexpr float restAngleReached = 0.2f;
constexpr float restDistanceReached = 0.01f;
constexpr float restExtraTime = 1;

}  // namespace

void IKWeaponInfo::InitializeAudioElements() {
    // An element without a melee sound in the record keeps the clip it already has.
    if (meleeAttackSurfaceSound) meleeAttackSurfaceAudioElement.clip = meleeAttackSurfaceSound;
    if (meleeAttackAirSound) meleeAttackAirAudioElement.clip = meleeAttackAirSound;
}

// What inventory and saving ask of any weapon

std::string IKWeaponSystem::getWeaponName() {
    return weaponSystemManager->getWeaponSystemName();
}

std::string IKWeaponSystem::getAmmoText() {
    return weaponSystemManager->getCurrentAmmoText();
}

int IKWeaponSystem::getProjectilesInWeaponMagazine() {
    return weaponSystemManager->getProjectilesInMagazine();
}

std::string IKWeaponSystem::getWeaponAmmoName() {
    return weaponSystemManager->getWeaponSystemAmmoName();
}

void IKWeaponSystem::setWeaponRemainAmmoAmount(int newAmount) {
    weaponSystemManager->setRemainAmmoAmount(newAmount);
}

bool IKWeaponSystem::isWeaponUseRemainAmmoFromInventoryActive() {
    return weaponSystemManager->isUseRemainAmmoFromInventoryActive();
}

// Life cycle and the update loop

void IKWeaponSystem::onEnable() {
    // `activateWeaponUpdate` does nothing while this is false, so it must be set before `onStart`
    // tries to start the loop.
    weaponObjectActive = true;
}

void IKWeaponSystem::onStart() {
    initializeComponents();
}

void IKWeaponSystem::onDisable() {
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

// Runs once. The firing part must be known by now, and the weapon manager too when the
// third-person record uses a rotation point, since the holder is placed at the character.
void IKWeaponSystem::initializeComponents() {
    if (componentsInitialized) return;
    mainWeaponMeshTransform = Ref(weaponSystemManager->weaponSettings.weaponMesh->transform());
    if (thirdPersonWeaponInfo->useWeaponRotationPoint) checkWeaponRotationPointHolderInitialized();
    // True picks the walking sway, false the running one.
    setCurrentSwayInfo(true);
    thirdPersonWeaponInfo->InitializeAudioElements();
    firstPersonWeaponInfo->InitializeAudioElements();

    weaponTransform = Ref(weaponGameObject->transform());
    thirdPersonWeaponInfo->weapon = weaponGameObject;
    firstPersonWeaponInfo->weapon = weaponGameObject;

    // Copied once, so changing a record's switch later does not change these.
    useRunPositionThirdPerson = thirdPersonWeaponInfo->useRunPosition;
    useRunPositionFirstPerson = firstPersonWeaponInfo->useRunPosition;
    useNewFovOnRunThirdPerson = thirdPersonWeaponInfo->useNewFovOnRun;
    useNewFovOnRunFirstPerson = firstPersonWeaponInfo->useNewFovOnRun;

    usingWeaponRotationPoint = thirdPersonWeaponInfo->useWeaponRotationPoint;
    currentHeadLookTarget = thirdPersonWeaponInfo->weaponRotationPointHeadLookTarget
                                ? thirdPersonWeaponInfo->weaponRotationPointHeadLookTarget
                                : headLookTarget;

    weaponsManagerLocated = bool(weaponsManager);
    // Starts no loop if the object is inactive, yet the components still count as initialized; a
    // later start then needs its own call to `activateWeaponUpdate`.
    activateWeaponUpdate();
    componentsInitialized = true;
}

// Moves the holders to the character's pose on the first call only, so later calls do not undo any
// movement since. Empty holders are skipped, and those of a pair are placed only if their own
// switch is on.
void IKWeaponSystem::checkWeaponRotationPointHolderInitialized() {
    if (weaponRotationPointHolderInitialized) return;
    weaponRotationPointHolderInitialized = true;
    const Transform& character = weaponsManager->transform();
    const auto place = [&](const Ref<Transform>& holder) {
        if (holder) holder->setPose(character.position(), character.rotation());
    };
    place(thirdPersonWeaponInfo->weaponRotationPointHolder);
    for (const dualWeaponInfo* dual :
         {&thirdPersonWeaponInfo->rightHandDualWeaopnInfo, &thirdPersonWeaponInfo->leftHandDualWeaponInfo})
        if (dual->useDualRotationPoint) place(dual->weaponRotationPointHolder);
}

// Stops the old loop before starting another, so a repeated call does not update the weapon twice
// per physics step.
void IKWeaponSystem::activateWeaponUpdate() {
    if (!weaponObjectActive) return;
    updateWeaponCoroutine.stop();
    weaponUpdateActive = false;
    restart(updateWeaponCoroutine, updateLoop());
    weaponUpdateActive = true;
}

void IKWeaponSystem::stopActivateWeaponUpdate() {
    updateWeaponCoroutine.stop();
    weaponUpdateActive = false;
}

// Each pass follows a physics step. The first pass ever also sets the initial state;
// `startInitialized` survives a restart, so a restarted loop skips that part.
Routine IKWeaponSystem::updateLoop() {
    co_await afterPhysicsStep();
    while (true) {
        if (!startInitialized) {
            setInitialWeaponState();
            startInitialized = true;
            // Gives a weapon that has not been current yet the full linger time, counted from
            // here.
            lastTimeWeaponActive = Time::now();
            if (!carrying) setWeaponParent(false);
        }
        updateWeaponState();
        // A weapon dropped as current at 20 s is updated until the first step after 25 s. The test
        // follows the update, so a loop restarted long after that, with the weapon still not
        // current, does one update and ends.
        if (!currentWeapon && Time::now() > lastTimeWeaponActive + updateLingerAfterCurrent) {
            stopActivateWeaponUpdate();
            co_return;
        }
        co_await afterPhysicsStep();
    }
}

// Leaving the current state stamps the time from which `updateLoop` counts its linger. Becoming
// current does not itself restart a loop that has ended; that takes `activateWeaponUpdate`.
void IKWeaponSystem::setCurrentWeaponState(bool state) {
    currentWeapon = state;
    weaponSystemManager->setCurrentWeaponState(state);
    if (state) return;
    lastTimeWeaponActive = Time::now();
    IKPausedOnHandsActive = false;
}

// The order matters: the character is reached through the firing part found on the line before.
void IKWeaponSystem::setWeaponSystemManager() {
    weaponSystemManager = weaponGameObject->getComponent<playerWeaponSystem>();
    weaponsManager = weaponSystemManager->playerControllerGameObject->getComponent<playerWeaponsManager>();
}

void IKWeaponSystem::checkWeaponBuilder() {
    // The builder is optional. It is handed `weaponsManager`, so `setWeaponSystemManager` should
    // have run.
    if (const Ref<weaponBuilder> builder = object().getComponent<weaponBuilder>())
        builder->checkWeaponBuilder(weaponsManager);
}

// Either condition is enough to hide the mesh; nothing here shows it again.
void IKWeaponSystem::setInitialWeaponState() {
    if (!weaponEnabled) weaponSystemManager->enableOrDisableWeaponMesh(false);
    if (hideWeaponIfKeptInThirdPerson) weaponSystemManager->enableOrDisableWeaponMesh(false);
}

// Flags set from outside

void IKWeaponSystem::setLastTimeMoved() {
    lastTimeMoved = Time::now();
}

void IKWeaponSystem::setActionActiveState(bool state) {
    actionActive = state;
    // Ending an action also ends an animated reload, while starting one leaves the reload flag
    // alone.
    if (!state) setReloadingWithAnimationActiveState(false);
}

// The flag lives in both the weapon manager and the firing part, and this keeps the two equal.
void IKWeaponSystem::setReloadingWithAnimationActiveState(bool state) {
    weaponsManager->setReloadingWithAnimationActiveState(state);
    weaponSystemManager->reloadingWithAnimationActive = state;
}

void IKWeaponSystem::setWeaponEnabledState(bool state) {
    weaponEnabled = state;
    weaponSystemManager->checkEventsOnWeaponActivatedOrDeactivated(state);
}

// Queries

bool IKWeaponSystem::weaponCanFire() {
    // A detected surface blocks firing only together with third-person aiming; either one alone
    // does not.
    return !(surfaceDetected && weaponSystemManager->aimingInThirdPerson);
}

bool IKWeaponSystem::weaponUseJumpPositions() {
    return isFirstPersonActive() ? firstPersonWeaponInfo->useJumpPositions : thirdPersonWeaponInfo->useJumpPositions;
}

bool IKWeaponSystem::isUseReticleOnAimingEnabled() {
    const weaponInfo& settings = weaponSystemManager->weaponSettings;
    return isFirstPersonActive() ? settings.useAimReticleFirstPerson : settings.useAimReticleThirdPerson;
}

bool IKWeaponSystem::isUseReticleEnabled() {
    const weaponInfo& settings = weaponSystemManager->weaponSettings;
    return isFirstPersonActive() ? settings.useReticleFirstPerson : settings.useReticleThirdPerson;
}

bool IKWeaponSystem::isFirstPersonActive() {
    return weaponsManager->isFirstPersonActive();
}

bool IKWeaponSystem::isPlayerCrouching() {
    return weaponsManager->isPlayerCrouching();
}

bool IKWeaponSystem::canWeaponMarkTargets() {
    return weaponSystemManager->canMarkTargets;
}

bool IKWeaponSystem::canWeaponAutoShootOnTag() {
    return weaponSystemManager->weaponSettings.autoShootOnTag;
}

bool IKWeaponSystem::canWeaponAvoidShootAtTag() {
    return weaponSystemManager->weaponSettings.avoidShootAtTag;
}

// Forwarded to the firing part and the weapon manager

int IKWeaponSystem::getWeaponSystemKeyNumber() {
    return weaponSystemManager->getWeaponNumberKey();
}

bool IKWeaponSystem::isUseRemainAmmoFromInventoryActive() {
    return weaponSystemManager->isUseRemainAmmoFromInventoryActive();
}

const std::string& IKWeaponSystem::getWeaponSystemName() {
    return weaponSystemManager->getWeaponSystemName();
}

const std::string& IKWeaponSystem::getWeaponSystemAmmoName() {
    return weaponSystemManager->getWeaponSystemAmmoName();
}

void IKWeaponSystem::setRemainAmmoAmount(int amount) {
    weaponSystemManager->setRemainAmmoAmount(amount);
}

void IKWeaponSystem::setInitialProjectilesInMagazine(int amount) {
    weaponSystemManager->setInitialProjectilesInMagazine(amount);
}

int IKWeaponSystem::getProjectilesInMagazine() {
    return weaponSystemManager->getProjectilesInMagazine();
}

bool IKWeaponSystem::isCurrentMagazineEmpty() {
    return weaponSystemManager->isCurrentMagazineEmpty();
}

bool IKWeaponSystem::isRemainAmmoEmpty() {
    return weaponSystemManager->isRemainAmmoEmpty();
}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    weaponSystemManager->enableOrDisableWeaponMesh(state);
}

void IKWeaponSystem::resetWeaponMeshTransform() {
    weaponSystemManager->resetWeaponMeshTransform();
}

void IKWeaponSystem::setCameraPositionMouseWheelEnabledState(bool state) {
    weaponsManager->setCameraPositionMouseWheelEnabledState(state);
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues() {
    weaponsManager->setPlayerControllerMovementOriginalValues();
}

void IKWeaponSystem::setPlayerControllerCurrentIdleIDValue(int value) {
    weaponsManager->setPlayerControllerCurrentIdleIDValue(value);
}

// Choosing the record for a pose

IKWeaponInfo& IKWeaponSystem::viewRecord() {
    // Chosen anew on each call, so a reference kept across a view change would still point to the
    // old view's record.
    return isFirstPersonActive() ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
}

// Looks at the hand only, not at whether a pair is in use; `poseOf` checks that before calling.
dualWeaponInfo& IKWeaponSystem::dualRecordOf(IKWeaponInfo& record) {
    return usingRightHandDualWeapon ? record.rightHandDualWeaopnInfo : record.leftHandDualWeaponInfo;
}

// The two member pointers name the same pose in the single and the dual record, so a caller states
// it once and gets the right one. The result is empty if the record leaves that pose unset.
Ref<Transform> IKWeaponSystem::poseOf(IKWeaponInfo& record, Ref<Transform> IKWeaponInfo::*single,
                                      Ref<Transform> dualWeaponInfo::*dual) {
    return isUsingDualWeapon() ? dualRecordOf(record).*dual : record.*single;
}

Ref<Transform> IKWeaponSystem::carryPose(IKWeaponInfo& record) {
    // The crouch pose applies in first person only; a crouching character in third person keeps
    // the walk pose.
    if (isFirstPersonActive() && crouchingActive)
        return poseOf(record, &IKWeaponInfo::crouchPosition, &dualWeaponInfo::crouchPosition);
    return poseOf(record, &IKWeaponInfo::walkPosition, &dualWeaponInfo::walkPosition);
}

// Only stores the target, whereas `takeLocalPose` moves the weapon at once. Both use local values,
// so the pose and the weapon must share a parent for them to coincide.
void IKWeaponSystem::targetPoseOf(const Transform& pose) {
    weaponPositionTarget = pose.localPosition();
    weaponRotationTarget = pose.localRotation();
}

void IKWeaponSystem::takeLocalPose(const Transform& pose) {
    weaponTransform->setLocalPose(pose.localPosition(), pose.localRotation());
}

bool IKWeaponSystem::moreThanSinceLastShot(float seconds) {
    // Strictly later: after a shot at 10 s, a wait of 2 is still false at exactly 12 s. The shot
    // time belongs to the weapon manager, not to this weapon.
    return Time::now() > weaponsManager->lastTimeFired + seconds;
}

// Sway and first-person arms

void IKWeaponSystem::setCurrentSwayInfo(bool state) {
    // Without a weapon manager the third-person sway is used.
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    const weaponSwayInfo& walk = firstPerson ? firstPersonSwayInfo : thirdPersonSwayInfo;
    const weaponSwayInfo& run = firstPerson ? runFirstPersonSwayInfo : runThirdPersonSwayInfo;
    const weaponSwayInfo& picked = state ? walk : run;
    currentlyUsingSway = picked.useSway;
    // When the picked sway is switched off, `currentSwayInfo` keeps its earlier values, so check
    // `currentlyUsingSway` before relying on it.
    if (picked.useSway) currentSwayInfo = picked;
}

void IKWeaponSystem::resetSwayValue() {
    swayValueCoroutine.stop();
    // A routine stopped midway does not reach the line that clears this flag, so it is cleared
    // here.
    resetingWeaponSwayValue = false;
    restart(swayValueCoroutine, swayResetRoutine());
}

Routine IKWeaponSystem::swayResetRoutine() {
    weaponSwayTransform = mainWeaponMeshTransform;
    Transform& mesh = *weaponSwayTransform;
    resetingWeaponSwayValue = true;
    float gap = distance(mesh.position(), weaponTransform->position());
    // A tiny gap would make the duration almost zero and snap any rotation still left, so it
    // counts as one metre. At a speed of 5, a gap of 0.005 m takes 0.2 s, and one of 0.1 m takes
    // 0.02 s.
    if (gap < restDistanceReached) gap = 1;
    // Needs a speed above zero: dividing by zero makes the duration infinite, so `t` stays at 0
    // and the time limit below cannot end the loop.
    const float duration = gap / viewRecord().aimMovementSpeed;
    float t = 0;
    float timer = 0;
    while (true) {
        const float frameTime = Time::delta();
        t += frameTime / duration;
        // Blends from the pose already reached, with a growing `t`, so it closes in faster than a
        // linear blend. With a duration of 0.2 s and frames of 0.02 s, `t` is 0.1, 0.2, 0.3, and a
        // 10 degree tilt shrinks to 9, 7.2 and 5.04.
        mesh.setLocalPose(slerp(mesh.localPosition(), Vec3{}, t), slerp(mesh.localRotation(), Quat::identity, t));
        timer += frameTime;
        // As authored, the weapon transform (not the mesh) is tested for arrival.
        const bool arrived = angle(weaponTransform->localRotation(), Quat::identity) < restAngleReached &&
                             weaponTransform->localPosition().length() < restDistanceReached;
        co_await nextFrame();
        // Arrival was measured before the wait, so the reset flag clears one frame after it. With
        // a duration of 0.2 s the loop gives up once 1.2 s have passed.
        if (arrived || timer > duration + restExtraTime) break;
    }
    resetingWeaponSwayValue = false;
}

// A single weapon shows or hides the shared arms and hides both dual hand meshes. One of a pair
// shows the hand mesh of its own side instead and hides the shared arms whatever `state` is, so
// passing false does not bring them back.
void IKWeaponSystem::enableOrDisableFirstPersonArms(bool state) {
    const auto showArmsMeshes = [&](bool shown) {
        if (firstPersonArmsMesh) firstPersonArmsMesh->setEnabled(shown);
        for (const Ref<SkinnedMeshRenderer>& extra : extraFirstPersonArmsMeshes)
            if (extra) extra->setEnabled(shown);
    };
    const auto showDualHandMeshes = [&](bool shown) {
        const auto show = [](const Ref<SceneObject>& mesh, bool wanted) {
            // `setActive` is called only on a real change.
            if (mesh && mesh->active() != wanted) mesh->setActive(wanted);
        };
        show(firstPersonWeaponInfo->rightHandDualWeaopnInfo.firstPersonHandMesh, shown && usingRightHandDualWeapon);
        show(firstPersonWeaponInfo->leftHandDualWeaponInfo.firstPersonHandMesh, shown && !usingRightHandDualWeapon);
    };
    if (!isUsingDualWeapon()) {
        if (firstPersonArms) {
            // Switching only the renderers leaves the arms object itself active; otherwise the
            // whole object is switched.
            if (disableOnlyFirstPersonArmsMesh)
                showArmsMeshes(state);
            else if (firstPersonArms->active() != state)
                firstPersonArms->setActive(state);
        }
        showDualHandMeshes(false);
        return;
    }
    // With `state` true and the weapon in the right hand, the right mesh is shown and the left
    // hidden; with false both are hidden.
    showDualHandMeshes(state);
    if (!firstPersonArms) return;
    if (disableOnlyFirstPersonArmsMesh)
        showArmsMeshes(false);
    else if (firstPersonArms->active())
        firstPersonArms->setActive(false);
}

}  // namespace Velmora
