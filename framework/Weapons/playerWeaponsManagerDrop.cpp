/*
 * Takes weapons out of the character's hands and turns them into physical objects in the scene.
 * Requests from the button, from other systems or from death end in one routine for a single
 * weapon or another for a dual pair. Both launch the world object first, while the weapon still
 * has its held pose, then stow the held model, switch the weapon off and remove it from the
 * inventory. The button handlers share the charged force and the holding flag with the launch,
 * which reads both, so they must be set before the drop starts.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Recurses through the children after the root itself, so descendants at any depth end up on the
// same layer.
void setLayerOnTree(Transform& root, int layer) {
    root.object().setLayer(layer);
    for (const Ref<Transform>& child : root.children()) setLayerOnTree(*child, layer);
}

// A press shorter than this throws with the regular force.
constexpr float shortestHeldThrow = 0.2f;

}  // namespace

// The drop entry

void playerWeaponsManager::dropWeapon() {
    dropHeldWeapons();
}

// Picks the routine by usingDualWeapon; for a pair, currentIKWeapon is enough because the other
// half is found from it. The result is false when nothing was let go, which
// dropWeaponCheckingMinDelay relies on.
bool playerWeaponsManager::dropHeldWeapons() {
    if (!currentWeaponSystem || !canDropWeapons) return false;
    const bool dropped = usingDualWeapon ? dropCurrentDualWeapon(currentIKWeapon, false, true)
                                         : dropCurrentWeapon(currentIKWeapon, false, true, false, false);
    // Only a refusal by the drop routine reaches this message. With no weapon system, or with
    // dropping switched off, the early return above stays silent.
    if (!dropped && currentIKWeapon)
        showObjectMessage(currentIKWeapon->getWeaponSystemName() + " " + cantDropCurrentWeaponMessage,
                          weaponMessageDuration, weaponsMessageWindow);
    return dropped;
}

// Keeps successful drops at least one second apart. After a drop at 10.0, a request at 10.6 is
// refused and one at 11.0 passes this test. The check for a time above zero lets the very first
// drop through.
bool playerWeaponsManager::dropWeaponCheckingMinDelay() {
    if (lastTimeDropWeapon > 0 && Time::now() < lastTimeDropWeapon + 1) return false;
    // A weapon in the middle of an action stays in hand: reloading, moving, changing and stowing
    // each refuse the request, and so does the half second after lastTimeReload.
    if (currentIKWeapon) {
        if (reloadingWithAnimationActive || currentIKWeapon->isWeaponMoving() || playerManager->isGamePaused())
            return false;
        if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
        if (changingWeapon || keepingWeapon || Time::now() < lastTimeReload + 0.5f) return false;
    }
    if (!canMove || !weaponsModeActive || playerIsBusy() || !checkIfWeaponsAvailable()) return false;
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon) return false;
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return false;
    // A refused drop is no drop: the caller tries again later.
    if (!dropHeldWeapons()) return false;
    lastTimeDropWeapon = Time::now();
    return true;
}

void playerWeaponsManager::dropWeaponByBebugButton() {
    dropWeaponCheckingMinDelay();
}

// One weapon

bool playerWeaponsManager::dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                             bool checkChangeToNextWeapon, bool dropOnlyWeaponMesh,
                                             bool justKeepWeaponWithoutChangeToNext) {
    // The refusal comes before any state is touched, so a false result leaves the character
    // exactly as it was.
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;
    IKWeaponSystem& weapon = *weaponToDrop;
    if (!cursorLocked) lockOrUnlockCursor(true);
    // The launch reads the pose of the held weapon, so it has to run before the stowing below
    // moves the model. With the ignore flag set, the rest of the drop still runs and the weapon
    // leaves the hands without a world object.
    if (!ignoreInstantiateDroppedWeaponActive)
        launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, dropOnlyWeaponMesh, ignoreRagdollCollision);

    // The dropped weapon still counts among the owned ones while the next is chosen.
    const auto chooseNextOrClear = [&] {
        // Quick draw postpones the choice to the end of the method, after the weapon has been
        // released. Otherwise the test asks for more than one weapon because the dropped one is
        // still included: with two owned the other is chosen, with one the current state is just
        // cleared.
        if (useQuickDrawWeapon) return;
        if (moreThanOneWeaponAvailable() && !justKeepWeaponWithoutChangeToNext)
            chooseNextWeapon(true, true);
        else
            weapon.setCurrentWeaponState(false);
    };
    // These branches need the aiming flags as they were when the drop began. releaseDroppedWeapon
    // clears them, so it must come later. Without a change of weapon, only the camera's field of
    // view has to come back from aiming.
    if (aimingInFirstPerson) {
        if (checkChangeToNextWeapon) {
            disableCurrentWeapon();
            chooseNextOrClear();
        } else {
            changeCameraFov(false);
        }
    } else if (checkChangeToNextWeapon) {
        if (aimingInThirdPerson) disableCurrentWeapon();
        chooseNextOrClear();
    } else if (aimingInThirdPerson) {
        changeCameraFov(false);
    }

    // Each view stows its own model. The carrying flag is cleared only when a change of weapon was
    // asked for; otherwise the manager still counts as carrying, and in third person the IK state
    // is left alone too.
    if (!isFirstPersonActive()) {
        weapon.enableOrDisableWeaponMesh(false);
        if (checkChangeToNextWeapon) {
            carryingWeaponInThirdPerson = false;
            weapon.quickKeepWeaponThirdPerson();
            if (IKManager) {
                IKManager->quickKeepWeaponState();
                IKManager->stopIKWeaponsActions();
            }
        } else {
            weapon.quickKeepWeaponThirdPerson();
        }
    } else {
        if (checkChangeToNextWeapon) carryingWeaponInFirstPerson = false;
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }

    // From here on the weapon is no longer enabled, which is why the quick draw branch below can
    // ask simply whether any weapon is available.
    releaseDroppedWeapon(weapon);
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->dropEquipByName(weapon.getWeaponSystemName(), 1, false, dropOnlyWeaponMesh);
    // The launch has already copied the rotation, so this reset affects the stowed model and not
    // the thrown object.
    if (weapon.weaponTransform) weapon.weaponTransform->setLocalRotation(Quat{});

    // A character that cannot move, for example a dead one, gets its current weapon looked up
    // again and skips the postponed quick draw choice.
    if (!canMove) {
        getCurrentWeapon();
    } else if (checkChangeToNextWeapon && useQuickDrawWeapon) {
        if (checkIfWeaponsAvailable() && !justKeepWeaponWithoutChangeToNext)
            chooseNextWeapon(true, false);
        else
            weapon.setCurrentWeaponState(false);
    }
    return true;
}

// Shared end of both drop routines: it disables the weapon, hides its HUD and cursor and ends
// aiming. A pair calls it once for each weapon; the manager-wide steps are then repeated with the
// same values.
void playerWeaponsManager::releaseDroppedWeapon(IKWeaponSystem& weapon) {
    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    weapon.setWeaponEnabledState(false);
    if (const Ref<playerWeaponSystem> firing = weapon.getWeaponSystemManager()) {
        firing->setWeaponCarryState(false, false);
        firing->enableHUD(false);
    }
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    // Where aiming in third person forbids jumping, ending the aim here must give the jump back,
    // or the character would stay grounded after the drop.
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(true);
}

// A dual pair

bool playerWeaponsManager::dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                                 bool checkChangeToNextWeapon) {
    if (!weaponToDrop) return false;
    // Either half of the pair may be passed in. Given the right weapon, the left becomes the other
    // one; given the left, the comparison fails and the right is taken. The other may be null, and
    // the drop then goes on with one weapon.
    const Ref<IKWeaponSystem> otherWeapon =
        weaponToDrop == currentRightIKWeapon ? currentLeftIkWeapon : currentRightIKWeapon;
    // Both hands let go together, so either weapon can refuse.
    if (!weaponToDrop->canBeDropped || (otherWeapon && !otherWeapon->canBeDropped)) return false;
    if (!cursorLocked) lockOrUnlockCursor(true);
    if (!ignoreInstantiateDroppedWeaponActive) {
        launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, false, ignoreRagdollCollision);
        if (otherWeapon) launchWeaponRigidbodyWhenDropWeapon(otherWeapon, false, ignoreRagdollCollision);
    }

    // The pair is kept in locals because the calls below take the dual state apart. The later
    // stowing, release and inventory steps then do not depend on what is left in the members.
    const Ref<IKWeaponSystem> right = currentRightIKWeapon;
    const Ref<IKWeaponSystem> left = currentLeftIkWeapon;
    List<Ref<IKWeaponSystem>> pair;
    if (right) pair.push_back(right);
    if (left) pair.push_back(left);

    disableCurrentDualWeapon();
    for (const Ref<IKWeaponSystem>& weapon : pair) {
        weapon->setCurrentWeaponState(false);
        weapon->setWeaponConfiguredAsDualWeaponState(false, "");
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    // Must run before releaseDroppedWeapon, which resets both aiming flags.
    if (aimingInThirdPerson || aimingInFirstPerson) changeCameraFov(false);

    if (!isFirstPersonActive()) {
        for (const Ref<IKWeaponSystem>& weapon : pair) weapon->enableOrDisableWeaponMesh(false);
        if (checkChangeToNextWeapon) carryingWeaponInThirdPerson = false;
        for (const Ref<IKWeaponSystem>& weapon : pair) weapon->quickKeepWeaponThirdPerson();
        if (checkChangeToNextWeapon && IKManager) IKManager->quickKeepWeaponState();
    } else {
        if (checkChangeToNextWeapon) carryingWeaponInFirstPerson = false;
        for (const Ref<IKWeaponSystem>& weapon : pair) {
            weapon->quickKeepWeaponFirstPerson();
            weapon->enableOrDisableFirstPersonArms(false);
        }
    }

    for (const Ref<IKWeaponSystem>& weapon : pair) releaseDroppedWeapon(*weapon);
    if (storePickedWeaponsOnInventory && playerInventoryManager) {
        if (right) playerInventoryManager->dropEquipByName(right->getWeaponSystemName(), 1, false, false);
        if (left) playerInventoryManager->dropEquipByName(left->getWeaponSystemName(), 1, false, false);
    }
    if (weaponToDrop->weaponTransform) weaponToDrop->weaponTransform->setLocalRotation(Quat{});
    // Here the next weapon is chosen only after both have been released, so the test is whether
    // any weapon is left, not whether there is more than one.
    if (!canMove)
        getCurrentWeapon();
    else if (checkChangeToNextWeapon && checkIfWeaponsAvailable())
        chooseNextWeapon(true, false);
    return true;
}

// The world object

void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop,
                                                               bool dropOnlyWeaponMesh, bool ignoreRagdollCollision) {
    // Creates the world object at the held weapon's pose and throws it. Without a template it only
    // logs, and lastWeaponDroppedObject keeps its earlier value.
    if (!weaponToDrop) return;
    IKWeaponSystem& weapon = *weaponToDrop;
    // A weapon without a weaponTransform is launched from its own transform instead.
    const Transform& pose = weapon.weaponTransform ? *weapon.weaponTransform : weapon.transform();
    const Vec3 position = pose.position();
    const Quat rotation = pose.rotation();
    const std::string& weaponName = weapon.getWeaponSystemName();

    Ref<SceneObject> dropTemplate =
        storePickedWeaponsOnInventory ? weapon.inventoryWeaponPrefabObject : weapon.weaponPrefabModel;
    // The inventory list takes over in three cases: only the mesh is wanted, pickups are
    // configured, or the weapon has no template of its own. The template found above is then
    // discarded, so a name missing from the list ends in the warning below. The list manager is
    // looked up on first use and kept.
    if (dropOnlyWeaponMesh || dropWeaponInventoryObjectsPickups || !dropTemplate) {
        if (!mainInventoryListManager) mainInventoryListManager = findComponent<inventoryListManager>();
        dropTemplate = nullptr;
        if (mainInventoryListManager)
            dropTemplate = dropOnlyWeaponMesh ? mainInventoryListManager->getInventoryMeshByName(weaponName)
                                              : mainInventoryListManager->getInventoryPrefabByName(weaponName);
    }
    if (!dropTemplate) {
        Log::info("WARNING: the character called {} is trying to drop the weapon {} but the prefab wasn't found",
                  object().name(), weaponName);
        return;
    }

    const Ref<SceneObject> dropped = instantiate(dropTemplate, position, rotation);
    dropped->setActive(true);
    const Ref<Collider> droppedCollider = dropped->getComponent<Collider>();
    // The object appears within reach of the character's own collider; without this pair being
    // ignored, the two could push each other apart at once.
    if (droppedCollider && mainCollider) Physics::ignoreCollision(*droppedCollider, *mainCollider);
    Ref<Rigidbody> body = dropped->getComponent<Rigidbody>();
    // A template without a rigidbody gets one here, since the force below needs a body to act on.
    // Only in this case is the layer of the whole tree changed.
    if (!body) {
        body = Ref(dropped->addComponent<Rigidbody>());
        setLayerOnTree(dropped->transform(), Layers::standard);
    }
    // The body is kinematic while it is placed, so the simulation does not interfere, and dynamic
    // again before the throw, because a kinematic body does not respond to forces.
    body->setKinematic(true);
    dropped->transform().setPose(position, rotation);
    body->setKinematic(false);

    // Later cases override earlier ones. The base is the character's forward direction with the
    // charged or regular force; ignoring the ragdoll replaces it with a unit push away from the
    // character's position; first person replaces either with the camera's direction.
    const bool heldThrow = holdingDropButtonToIncreaseForce;
    Vec3 force = transform().forward() * (heldThrow ? currentDropForce : dropWeaponForceThirdPerson);
    if (ignoreRagdollCollision) force = (position - transform().position()).normalized();
    if (isFirstPersonActive()) {
        const Ref<Transform> cameraTransform = getMainCameraTransform();
        const Vec3 aim = cameraTransform ? cameraTransform->forward() : transform().forward();
        force = aim * (heldThrow ? currentDropForce : dropWeaponForceFirstPerson);
    }
    body->addForce(force);

    if (heldThrow) dropped->getOrAddComponent<launchedObjects>().setCurrentPlayer(Ref(object()));
    // On death the weapon starts among the ragdoll's limbs, so each body part collider is ignored
    // as well as the main one above.
    if (ignoreRagdollCollision && ragdollManager && droppedCollider) {
        for (const Ref<Collider>& bodyPart : ragdollManager->getBodyColliderList())
            if (bodyPart) Physics::ignoreCollision(*droppedCollider, *bodyPart);
    }
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->checkObjectDroppedEvent(dropped);
    // Holds one object only. After a pair has been dropped it is the one launched last, the other
    // weapon's.
    lastWeaponDroppedObject = dropped;
}

Ref<SceneObject> playerWeaponsManager::getLastWeaponDroppedObject() {
    return lastWeaponDroppedObject;
}

// The drop button

void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool holdingButton) {
    // In hold mode a press zeroes the force, holding builds it up and the release throws. Pressed
    // at 5.0 and released at 5.1, the holding flag is cleared before the drop and the regular
    // force applies; released at 5.5, the charged force does. A release while input is blocked
    // drops nothing but still clears the flag.
    const bool inputAllowed = generalWeaponsInputActive && canUseCarriedWeaponsInput();
    if (holdingButton) {
        if (!inputAllowed) return;
        holdingDropButtonToIncreaseForce = true;
        lastTimeHoldDropButton = Time::now();
        if (!holdDropButtonToIncreaseForce)
            dropWeapon();
        else
            currentDropForce = 0;
        return;
    }
    if (inputAllowed && holdDropButtonToIncreaseForce) {
        if (Time::now() < lastTimeHoldDropButton + shortestHeldThrow) holdingDropButtonToIncreaseForce = false;
        dropWeapon();
    }
    // Cleared even when the hands are already empty, as after an immediate drop, so that a later drop from
    // elsewhere throws with its regular force.
    holdingDropButtonToIncreaseForce = false;
}

// Meant to run every frame while the button is down; scaling by the frame time makes the charge
// independent of the frame rate. With a speed of 10 and a maximum of 25, one second gives 10, and
// from 2.5 seconds on it stays at 25.
void playerWeaponsManager::inputHoldDropWeapon() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput() || !holdDropButtonToIncreaseForce) return;
    currentDropForce = std::clamp(currentDropForce + dropIncreaseForceSpeed * Time::delta(), 0.f, maxDropForce);
}

// Drops asked for by other parts

void playerWeaponsManager::dropAllWeaponsExternally() {
    // Reuses the death path without marking the character dead, so dropWeaponsOnlyIfUsing still
    // applies. Both flags stay set afterwards.
    if (!weaponsModeActive) return;
    dropCurrentWeaponWhenDie = true;
    dropAllWeaponsWhenDie = true;
    dropWeaponWhenPlayerDies();
}

void playerWeaponsManager::dropCurrentWeaponExternally() {
    if (weaponsModeActive) dropWeapon();
}

// Runs a normal drop with the launch suppressed: the weapon leaves the hands, and the inventory
// where that is in use, but nothing appears in the scene. The previous flag value is put back, so
// a caller that had already set it keeps its setting.
void playerWeaponsManager::dropCurrentWeaponExternallyWithoutResultAndDestroyIt() {
    if (!weaponsModeActive) return;
    const bool previouslyIgnored = ignoreInstantiateDroppedWeaponActive;
    ignoreInstantiateDroppedWeaponActive = true;
    dropWeapon();
    ignoreInstantiateDroppedWeaponActive = previouslyIgnored;
}

bool playerWeaponsManager::isDrawWeaponWhenResurrectActive() {
    return drawWeaponWhenResurrect;
}

}  // namespace Velmora
