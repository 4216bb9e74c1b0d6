/*
 * Wrecks the vehicle: throws out or kills its occupants, switches off its parts, sets off the
 * explosion and takes the vehicle out of the device lists of characters near it. The destroyed
 * flag goes up first, because the seat-change code reads it to skip exit animations and finish
 * each get-off at once. Occupants leave the live lists during this, so the later steps work from
 * copied records. A delayed routine then restores collisions with the thrown bodies and changes
 * the layer of the wreck's pieces.
 */
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/explosionSettings.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds the wreck ignores the bodies thrown out of it, and then waits before its pieces change layer.
constexpr float ejectedBodiesIgnoredFor = 1;
constexpr float settleBeforeLayerChange = 0.5f;

/// What the vehicle hid of an occupant that is not seen in it comes back: the meshes listed for it and its weapon
/// meshes, whatever the view it leaves in, and its body unless the view is first person, which keeps the body out of
/// sight on foot.
void showThrownOutOccupant(const IKDrivingSystem::passengerComponents& passengerInfo) {
    const Ref<playerController> controller = passengerInfo.playerControllerManager;
    // Without a controller nothing is brought back, the weapon meshes included.
    if (!controller) return;
    const Ref<playerCamera> camera = passengerInfo.playerCameraManager;
    controller->setCharacterMeshObjectState(!(camera && camera->isFirstPersonActive()));
    controller->setCharacterMeshesListToDisableOnEventState(true);
    if (passengerInfo.playerWeaponManager) passengerInfo.playerWeaponManager->enableOrDisableWeaponsMesh(true);
}

}  // namespace

void IKDrivingSystem::disableVehicle() {
    // Has to be set before the ejection: startOrStopVehicle would otherwise play a seat's exit
    // animation, and the ejection would not start the collision routine.
    vehicleDestroyed = true;
    if (mainCollider) mainCollider->setEnabled(false);

    if (!passengerGameObjectList.empty() || vehicleIsDriven()) {
        ejectVehiclePassengers(ejectPlayerWhenDestroyed, ejectingPlayerForce);
        if (currentVehicleWeaponSystem && currentVehicleWeaponSystem->enabled())
            currentVehicleWeaponSystem->changeWeaponState(false);
    } else {
        // With nobody aboard there are no bodies to ignore, so just the layer change is scheduled.
        checkIgnorPassengersCollidersState();
    }

    // Switched off after the ejection, which still takes its up direction and its view from this
    // camera.
    if (vehicleCameraManager) vehicleCameraManager->setEnabled(false);
    if (HUDManager && HUDManager->mainVehicleController) HUDManager->mainVehicleController->disableVehicle();
    if (vehicleGravityManager) vehicleGravityManager->setEnabled(false);

    // The blast comes after the ejection, so occupants are already off their seats when it goes
    // off.
    if (useExplosionForceWhenDestroyed && vehicle) {
        explosionSettings explosion;
        explosion.explosionPosition = vehicle->transform().position();
        explosion.explosionRadius = explosionRadius;
        explosion.userLayerMask = useLayerMask;
        explosion.layerToSearch = layer;
        explosion.explosionOwner = vehicle;
        explosion.canDamageProjectileOwner = true;
        // The object holding this system stands as the projectile, while the vehicle is the owner.
        explosion.projectile = Ref<SceneObject>(&object());
        explosion.killObjectsInRadius = killObjectsInRadius;
        explosion.isExplosive = true;
        explosion.isImplosive = false;
        explosion.explosionDamage = explosionDamage;
        explosion.pushCharacters = pushCharactersOnExplosion;
        explosion.applyExplosionForceToVehicles = applyExplosionForceToVehicles;
        explosion.explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier;
        explosion.explosionForce = explosionForce;
        explosion.forceMode = forceMode;
        explosion.checkObjectsInsideExplosionOwner = false;
        explosion.explosionOwnerTransform = Ref(vehicle->transform());
        explosion.ignoreShield = ignoreShield;
        explosion.checkForRemoteEventsOnObject = useRemoteEventOnObjectsFound;
        explosion.remoteEventNameToActivate = removeEventName;
        explosion.damageTypeID = damageTypeID;
        explosion.damageTargetOverTime = false;
        applyDamage::setExplosion(explosion);
    }

    for (int i = 0; i < int(usingDevicesManagerDetectedList.size()); i++) {
        const Ref<usingDevicesSystem> devices = usingDevicesManagerDetectedList[i];
        // Entries that are gone, or that do not list this vehicle, keep their device state
        // untouched.
        if (!devices || !devices->existInDeviceList(vehicle)) continue;
        devices->removeVehicleFromList();
        devices->removeCurrentVehicle(vehicle);
        devices->iconButtonCanBeShown = false;
    }
}

void IKDrivingSystem::ejectVehiclePassengers(bool ejectPassenger, float ejectForce) {
    // Occupants leave the lists as they go: walk copies.
    const List<Ref<SceneObject>> passengers = passengerGameObjectList;
    // Getting off drops the live record, yet the ejection, the meshes and the collision routine
    // need its references afterwards. Copies are paired with passengers by index, so both lists
    // must be in the same order.
    List<passengerComponents> records;
    for (int i = 0; i < int(passengerComponentsList.size()); i++)
        records.push_back(passengerComponents::copyOf(*passengerComponentsList[i]));

    const Vec3 normal = vehicleCameraManager ? vehicleCameraManager->transform().up() : Vec3::up;
    for (int i = 0; i < int(passengers.size()); i++) {
        const Ref<SceneObject> passenger = passengers[i];
        // One whose seat is already free is getting off, thrown clear by the crash that wrecked the vehicle: he is no
        // longer in it, and neither ejected nor killed with it.
        if (const Shared<IKDrivingInformation> seat = getIKVehiclePassengerInfo(passenger))
            if (vehicleDestroyed && seat->vehicleSeatInfo.seatIsFree) continue;
        // A passenger beyond the end of the records still gets off, but is neither ejected, killed
        // nor shown again.
        const passengerComponents* record = i < int(records.size()) ? &records[i] : nullptr;
        if (record && record->usingDevicesManager) {
            record->usingDevicesManager->removeVehicleFromList();
            record->usingDevicesManager->disableIcon();
        }
        // The character's own position is passed as the place to get off at, so leaving the seat
        // does not move it before the throw.
        const Vec3 next = passenger ? passenger->transform().position() : Vec3::zero;
        // In a wreck this completes the whole get-off before returning, so the controller is back
        // on foot when the force is applied. In an intact vehicle a seat with an exit animation
        // may only have begun it here.
        startOrStopVehicle(passenger, nullptr, normal, next);

        // Read from the copy, so it tells how things stood before the get-off. Boarding in person
        // sets this flag; boarding by remote control does not, which spares a remote driver.
        if (passenger && record && record->passengerPhysicallyOnVehicle) {
            const Ref<playerController> controller = record->playerControllerManager;
            if (ejectPassenger) {
                const bool isPlayer = controller && !controller->usedByAI;
                if (isPlayer && (activateFreeFloatingModeOnEject || activateFreeFloatingModeOnEjectEnabled)) {
                    if (record->playerGravityManager)
                        record->playerGravityManager->setfreeFloatingModeOnStateWithDelay(
                            activateFreeFloatingModeOnEjectDelay, true);
                    // This flag serves one ejection: the first player thrown out uses it up, while
                    // activateFreeFloatingModeOnEject goes on applying to later ones.
                    activateFreeFloatingModeOnEjectEnabled = false;
                }
                // AI characters are thrown out too; only the free-floating mode is kept for
                // players.
                if (controller) controller->ejectPlayerFromVehicle(ejectForce);
            } else {
                // The killing blow points from the vehicle to the passenger: from (0, 0, 0) to (3,
                // 0, 0) gives the direction (1, 0, 0). Without a vehicle, this object's position
                // serves as the origin.
                const Vec3 from = vehicle ? vehicle->transform().position() : transform().position();
                applyDamage::killCharacter(vehicle, passenger, (passenger->transform().position() - from).normalized(),
                                           from, vehicle, false);
            }
        }
        if (!playerVisibleInVehicle && record) showThrownOutOccupant(*record);
    }
    // An ejection from an intact vehicle leaves collisions and layers as they are.
    if (vehicleDestroyed) checkIgnorPassengersCollidersState(records);
}

// The list is taken by value and moved into the routine, which runs on long after the caller's own
// copies are gone. Both overloads share one handle, so a new run replaces the earlier one.
void IKDrivingSystem::checkIgnorPassengersCollidersState(List<passengerComponents> passengers) {
    restart(CollidersStateCoroutine, ignorePassengersColliders(std::move(passengers), true));
}

void IKDrivingSystem::checkIgnorPassengersCollidersState() {
    restart(CollidersStateCoroutine, ignorePassengersColliders({}, false));
}

// With occupants the layer changes after 1 + 0.5 = 1.5 seconds, without them after 0.5. The bodies
// start inside the vehicle's colliders, and colliding there would push them about as they are
// thrown.
Routine IKDrivingSystem::ignorePassengersColliders(List<passengerComponents> passengers, bool withList) {
    if (withList) {
        for (int i = 0; i < int(passengers.size()); i++) {
            const Ref<ragdollActivator> ragdoll = passengers[i].mainRagdollActivator;
            if (ragdoll && HUDManager)
                HUDManager->ignoreCollisionWithVehicleColliderList(ragdoll->getBodyColliderList(), true);
        }
        co_await seconds(ejectedBodiesIgnoredFor);
        for (int i = 0; i < int(passengers.size()); i++) {
            // Checked again because the HUD manager, which does the collision work, may have gone
            // during the wait.
            if (!HUDManager) break;
            if (const Ref<ragdollActivator> ragdoll = passengers[i].mainRagdollActivator)
                HUDManager->ignoreCollisionWithVehicleColliderList(ragdoll->getBodyColliderList(), false);
            // Ends any ignoring of the character's main collider as well, which the first pass
            // does not touch.
            if (const Ref<playerController> controller = passengers[i].playerControllerManager)
                HUDManager->ignoreCollisionWithVehicleColliderList(controller->getMainCollider(), false);
        }
    }
    co_await seconds(settleBeforeLayerChange);
    // Done last, so the pieces keep their old layer while the thrown bodies get clear.
    if (HUDManager) HUDManager->setVehiceColliderWithMeshListLayer("Default");
    co_await nextFrame();
}

}  // namespace Velmora
