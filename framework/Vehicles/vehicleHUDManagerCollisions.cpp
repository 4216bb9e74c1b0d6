/*
 * Turns collisions into launches, damage and events, runs the vehicle's destruction from countdown
 * to faded wreck, and gathers the part lists both depend on. A hit passes through ignore filters,
 * goes to the driving and gravity controllers, and then has its speed compared with separate
 * thresholds for throwing occupants, hurting the vehicle and hurting the other object. Assembly
 * must run before destruction, because the collider, renderer and part lists it builds are what
 * the destruction sequence disables, breaks apart and registers for fading. Wreck removal then
 * advances one step per call, using the materials registered during that sequence.
 */
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Devices/updateRigidbodyStateInsideRigidbodySystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/damageSettings.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Projectiles/audioClipBip.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float explosionUpwardModifier = 3;
constexpr float fadeSeconds = 5;  ///< A full fade of the wreck.
constexpr float directionEpsilon = 1e-5f;

/// The direction, or zero when it is too short to have one.
Vec3 directionOrZero(Vec3 vector) {
    // Guards the division: a contact at the vehicle's own position would otherwise divide by zero.
    // For example (0, 3, 4) has length 5 and gives (0, 0.6, 0.8), while a zero vector stays zero.
    const float length = vector.length();
    return length > directionEpsilon ? vector / length : Vec3{};
}
}  // namespace

// Collisions.

void vehicleHUDManager::onCollisionEnter(const Collision& collision) {
    // A collision without a collider leaves this null, so later uses of the other object have to
    // allow for that.
    const Ref<SceneObject> other = collision.collider ? Ref(collision.collider->object()) : nullptr;
    if (objectsToIgnoreOnCollisionsActive && objectsToIgnoreCollisions.contains(other)) return;
    if (useMainUpdateRigidbodyStateInsideRigidbodySystem && mainUpdateRigidbodyStateInsideRigidbodySystem &&
        mainUpdateRigidbodyStateInsideRigidbodySystem->checkIfObjectOnList(other))
        return;

    // Both controllers hear of the collision before the contact check, so one that carries no
    // contacts still reaches them but causes no launch, damage or event.
    if (mainVehicleController) mainVehicleController->setCollisionDetected(collision);
    if (vehicleGravitymanager) vehicleGravitymanager->setCollisionDetected(collision);
    if (collision.contacts.empty()) return;

    // The first contact alone stands for the whole collision: its point and normal feed all the
    // reactions below.
    currentContact = collision.contacts.front();
    const float speed = collision.relativeVelocity.length();
    const Vec3 point = currentContact.point;
    const Vec3 position = transform().position();

    if (passengersOnVehicle && launchDriverOnCollision && speed > minCollisionVelocityToLaunch) {
        // The direction runs from the vehicle's position to the contact point shifted by the
        // launch offset, so the offset can tilt a frontal hit upwards.
        Vec3 direction = directionOrZero(point + launchOffset() - position);
        // A factor of 1 or less is ignored and the launch keeps unit length; a factor of 4 makes
        // the vector 4 long.
        if (extraCollisionForce > 1) direction *= extraCollisionForce;
        launchCharacterOnVehicleCollision(direction, speed);
    }

    if (receiveDamageFromCollision && speed > minVelocityToDamageCollision) {
        // With speed 20 as the damage and a multiplier of 0.5 the vehicle takes 10. A multiplier
        // of zero or below is skipped, so it leaves the damage at 20 instead of cancelling it.
        float damage = useCurrentVelocityAsDamage ? speed : defaultDamageCollision;
        if (collisionDamageMultiplier > 0) damage *= collisionDamageMultiplier;
        if (showDebugLogCollisions) Log::info("{}", damage);
        const Ref<SceneObject> self = Ref(object());
        // The vehicle is named as its own projectile and owner, since this damage is what it does
        // to itself by crashing.
        applyDamage::checkHealth(self, {.projectile = self,
                                        .damageAmount = damage,
                                        .direction = directionOrZero(point - position),
                                        .position = point,
                                        .projectileOwner = self});
    }

    if (damageObjectsOnCollision && mainRigidbody) {
        const float ownSpeed = mainRigidbody->velocity().length();
        if (showDebugLogCollisions) {
            Log::info("Collision Relative Velocity: {}", speed);
            Log::info("Vehicle Velocity: {}", ownSpeed);
        }
        // Both speeds must pass. A parked vehicle struck at a relative speed of 30 has an own
        // speed near 0, so with a minimum of 5 it deals no damage to what hit it.
        if (speed > minCollisionVelocityToDamage && ownSpeed > minVehicleVelocityToDamage) {
            // This multiplier is applied as it stands, unlike the one for the vehicle's own
            // damage, so zero here really gives zero damage.
            const float damage = speed * damageMultiplierOnCollision;
            if (showDebugLogCollisions) Log::info("Collision Damage To Apply: {}", damage);
            const Ref<SceneObject> self = Ref(object());
            applyDamage::checkHealth(other, {.projectile = self,
                                             .damageAmount = damage,
                                             .direction = currentContact.normal,
                                             .position = point,
                                             .projectileOwner = self,
                                             .ignoreShield = ignoreShieldOnCollision,
                                             .damageTypeID = damageTypeID});
        }
        // The events go to whatever the vehicle runs into, also below the speeds that damage it.
        if (useRemoteEventOnObjectsFound && other)
            if (const Ref<remoteEventSystem> events = other->getComponent<remoteEventSystem>())
                for (const std::string& eventName : remoteEventNameList) events->callRemoteEvent(eventName);
    }

    // This has no speed threshold, so light bumps reach the passengers too, scaled by the relative
    // speed: a hit at speed 3 sends a vector of length 3.
    if (passengersOnVehicle && IKDrivingManager && IKDrivingManager->addCollisionForceDirectionToPassengers)
        IKDrivingManager->setCollisionForceDirectionToPassengers(directionOrZero(point - position) * speed);
}

// Converts the offset from the vehicle's axes to world space, so it turns with the vehicle: an
// offset of (0, 2, 0) points up when the vehicle is upright and sideways when it lies on its side.
Vec3 vehicleHUDManager::launchOffset() const {
    const Transform& own = transform();
    return own.right() * launchDirectionOffset.x + own.up() * launchDirectionOffset.y +
           own.forward() * launchDirectionOffset.z;
}

// Takes the occupants off one by one, pushes them and optionally damages them, then settles the
// driving state once after the loop. The direction's length carries the launch strength, so it
// need not be a unit vector.
void vehicleHUDManager::launchCharacterOnVehicleCollision(Vec3 collisionDirection, float collisionVelocity) {
    if (!IKDrivingManager) return;
    // Getting one occupant off shrinks the list, so walk a copy; each get-off toggles the driving state once.
    const List<Ref<SceneObject>> occupants = IKDrivingManager->getPassengerGameObjectList().snapshot();
    // Read before anyone gets off, so the comparison in the loop uses the driver as of the impact.
    const Ref<SceneObject> driver = getCurrentDriver();
    bool driverStays = false;
    bool anyThrown = false;
    for (const Ref<SceneObject>& occupant : occupants) {
        if (!occupant) continue;
        // A driver who controls the vehicle remotely is not thrown; the flag keeps the vehicle
        // driven after the others have left.
        if (occupant == driver && IKDrivingManager->canBeDrivenRemotely) {
            driverStays = true;
            continue;
        }
        anyThrown = true;

        // The occupant leaves the vehicle before being pushed, so the steps below act on a
        // character that has already been taken off.
        manualStartOrStopVehicle(false, occupant);

        // As a trigger, the character's main collider no longer collides solidly with the vehicle
        // it is leaving.
        if (const Ref<playerController> controller = occupant->getComponent<playerController>())
            if (controller->mainCollider) controller->mainCollider->setTrigger(true);
        // The vehicle is removed from the character's usable devices and as its current vehicle,
        // and the icon is hidden, so the thrown character keeps no link to it here.
        if (const Ref<usingDevicesSystem> devices = occupant->getComponent<usingDevicesSystem>()) {
            devices->removeDeviceFromListExternalCall(Ref(object()));
            devices->removeCurrentVehicle(Ref(object()));
            devices->disableIcon();
        }
        // Sent ahead of the push, so the body colliders are told to ignore the vehicle's solid
        // colliders before the character is flung through them.
        if (ignoreRagdollCollider) occupant->sendMessage("ignoreCollisionWithBodyColliderList", colliderParts);
        occupant->sendMessage("pushFullCharacter", collisionDirection);

        if (applyDamageToDriver) {
            const Ref<SceneObject> self = Ref(object());
            applyDamage::checkHealth(
                occupant, {.projectile = self,
                           .damageAmount = useCollisionVelocityAsDamage ? collisionVelocity : collisionDamageAmount,
                           .direction = collisionDirection,
                           .position = occupant->transform().position(),
                           .projectileOwner = self,
                           .ignoreShield = ignoreShieldOnLaunch});
        }
    }
    // Each get-off toggles the controller, so with several occupants it would end driven again: however many went,
    // the vehicle ends driven only by a remote driver who stayed.
    if (!anyThrown) return;
    isBeingDriven = driverStays;
    updatePassengersInVehicleCheckState();
    // The state change takes no target value, so it is called only when the controller disagrees
    // with the wanted state; calling it regardless would flip a correct state.
    if (mainVehicleController && mainVehicleController->driving != driverStays)
        mainVehicleController->changeVehicleState();
}

void vehicleHUDManager::debugLaunchCharacterOnVehicleCollision() {
    if (!passengersOnVehicle || !launchDriverOnCollision) return;
    // The debug position is used as an offset from the vehicle, so no vehicle position is
    // subtracted as it is for a real contact.
    Vec3 direction = directionOrZero(launchOffset() + debugLaunchCharacterPosition);
    if (extraCollisionForce > 1) direction *= extraCollisionForce;
    launchCharacterOnVehicleCollision(direction, debugLaunchCharacterSpeed);
}

// Adding the same object twice keeps one entry. Null entries, including a null argument, are
// purged straight away, and the flag ends up true exactly when the list still holds something.
void vehicleHUDManager::addObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore) {
    if (!objectsToIgnoreCollisions.contains(objectToIgnore)) objectsToIgnoreCollisions.add(objectToIgnore);
    objectsToIgnoreCollisions.removeWhere([](const Ref<SceneObject>& each) { return !each; });
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

void vehicleHUDManager::removeObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore) {
    objectsToIgnoreCollisions.remove(objectToIgnore);
    objectsToIgnoreCollisions.removeWhere([](const Ref<SceneObject>& each) { return !each; });
    // Recomputed after the purge, so removing the last live object also switches off the check in
    // onCollisionEnter.
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

// Pairs the collider with the solid parts found by setColliderList; true makes them pass through
// each other and false restores the contact.
void vehicleHUDManager::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state) {
    if (!colliderToIgnore) return;
    for (const Ref<Collider>& part : colliderParts)
        if (part) Physics::ignoreCollision(*colliderToIgnore, *part, state);
}

void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(const List<Ref<Collider>>& collidersToIgnore,
                                                               bool state) {
    for (const Ref<Collider>& collider : collidersToIgnore) ignoreCollisionWithVehicleColliderList(collider, state);
}

// Works on the colliders that breakIntoPiece registers, so pieces broken off after this call are
// not covered by it.
void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(Ref<Collider> colliderToIgnore, bool state) {
    if (!colliderToIgnore) return;
    for (const Ref<Collider>& piece : colliderWithMeshesParts)
        if (piece) Physics::ignoreCollision(*colliderToIgnore, *piece, state);
}

void vehicleHUDManager::setVehiceColliderWithMeshListLayer(const std::string& layerName) {
    const int layerIndex = Layers::named(layerName);
    for (const Ref<Collider>& piece : colliderWithMeshesParts)
        if (piece) piece->object().setLayer(layerIndex);
}

void vehicleHUDManager::setVehiceColliderListLayer(const std::string& layerName) {
    const int layerIndex = Layers::named(layerName);
    for (const Ref<Collider>& part : colliderParts)
        if (part) part->object().setLayer(layerIndex);
}

// Undoes setVehiceColliderListLayer by index: entry n of the layer list belongs to collider n. The
// double bound keeps the loop inside both lists if their lengths differ.
void vehicleHUDManager::setVehicleOriginalListLayer() {
    for (int index = 0; index < colliderParts.count() && index < colliderLayerIndexParts.count(); ++index)
        if (colliderParts[index]) colliderParts[index]->object().setLayer(colliderLayerIndexParts[index]);
}

// Destruction.

void vehicleHUDManager::destroyVehicleSequence(Vec3 damagePosition) {
    callEventOnDestroyed();
    if (useDestroyedParticles && destroyedParticles)
        instantiate(destroyedParticles, transform().position(), transform().rotation(), Ref(transform()));
    Audio::AudioPlayer::PlayOneShot(&destroyedAudioElement, Ref(object()), 1);
    if (placeToShoot) placeToShoot->object().setActive(false);
    // The main body is frozen in place, so the explosion moves the separate pieces and not the
    // vehicle as a whole.
    if (mainRigidbody) {
        mainRigidbody->setVelocity({});
        mainRigidbody->setKinematic(true);
    }

    // Collected once, before the driving manager is disabled below, and handed to each piece that
    // breaks off.
    const List<Ref<Collider>> occupants = occupantColliders();
    // Colliders on objects without a renderer are switched off, so invisible hulls do not linger
    // around the wreck; those on the ignore list stay solid.
    for (const Ref<Collider>& collider : colliderWithoutMeshesParts)
        if (collider && !colliderWithoutMeshesPartsToIgnore.contains(collider)) collider->setEnabled(false);

    // Both options are needed, because removeWreck stops before its fade when pieces are not to be
    // removed.
    const bool fade = fadeVehiclePiecesOnDestroyed && removePiecesWhenDestroyed;
    // The wreck fades by the alpha of its colour: with the shader it is given, or else by the engine's blending,
    // whatever shader `defaultShaderName` names.
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        // Parts whose renderer is gone or disabled are left alone: they get no fade, layer change,
        // collider or push.
        if (!part.mainRenderer || !part.mainRenderer->enabled()) continue;
        if (fade)
            for (const Shared<Material>& material : part.mainRenderer->ownMaterials()) {
                material->blend = Blend::Alpha;
                if (destroyedMeshShader) material->shading = *destroyedMeshShader;
                // Registers the material for removeWreck, which lowers its alpha.
                rendererParts.add(material);
            }
        part.mainRenderer->object().setLayer(Layers::ignoreRaycast);
        // When custom parts are in use, the ordinary parts still get colliders but no push; the
        // explosion force is kept for the custom list below.
        if (setCollidersOnAllVehicleMeshParts)
            breakIntoPiece(part, damagePosition, vehicleExplosionForce, vehicleExplosionRadius,
                           vehicleExplosionForceMode, !useCustomVehiclePartsToDestroy, occupants);
    }

    if (useCustomVehiclePartsToDestroy) {
        if (useEventOnCustomVehicleParts) eventOnCustomVehicleParts();
        for (vehiclePartInfo& part : customVehiclePartsListToDestroy) {
            if (!part.vehiclePartGameObject) continue;
            Ref<Rigidbody> body = part.vehiclePartGameObject->getComponent<Rigidbody>();
            // A custom part without a body gets one here, since the explosion force needs
            // something to act on.
            if (!body) body = Ref(part.vehiclePartGameObject->addComponent<Rigidbody>());
            part.mainRigidbody = body;
            body->addExplosionForce(customVehiclePartsExplosionForce, damagePosition, customVehiclePartsExplosionRadius,
                                    explosionUpwardModifier, customVehiclePartsExplosionForceMode);
            // The body was already pushed above, so the push is turned off and the zero force and
            // radius are never used.
            if (part.addCollider)
                breakIntoPiece(part, damagePosition, 0, 0, customVehiclePartsExplosionForceMode, false, occupants);
        }
    }

    if (IKDrivingManager) IKDrivingManager->disableVehicle();
    if (mapInformationManager) mapInformationManager->removeMapObject();
}

// Turns one part into a loose piece: optionally gives it a body and an explosion push, makes sure
// it has a collider, and keeps it from colliding with the occupants. A part without a game object
// must have a renderer, as the piece is then taken from it.
void vehicleHUDManager::breakIntoPiece(vehiclePartInfo& part, Vec3 damagePosition, float force, float radius,
                                       ForceMode mode, bool pushPiece, const List<Ref<Collider>>& occupants) {
    SceneObject& piece = part.vehiclePartGameObject ? *part.vehiclePartGameObject : part.mainRenderer->object();
    if (pushPiece) {
        // A stored body is preferred, then one already on the piece, and a new one is added last,
        // so a piece does not gain a second body.
        if (!part.mainRigidbody) part.mainRigidbody = piece.getComponent<Rigidbody>();
        if (!part.mainRigidbody) part.mainRigidbody = Ref(piece.addComponent<Rigidbody>());
        part.mainRigidbody->addExplosionForce(force, damagePosition, radius, explosionUpwardModifier, mode);
    }
    if (!part.mainCollider) part.mainCollider = piece.getComponent<Collider>();
    if (part.mainCollider) {
        part.mainCollider->material = nullptr;
    } else {
        // Without an existing collider, a box sized to the piece's meshes stands in for its shape.
        BoxCollider& box = piece.addComponent<BoxCollider>();
        box.fitToMeshes();
        part.mainCollider = Ref<Collider>(box);
    }
    colliderWithMeshesParts.add(part.mainCollider);
    // Pieces start out overlapping or close to the people inside, so contacts between them are
    // turned off to keep the break-up from shoving the occupants.
    for (const Ref<Collider>& occupant : occupants)
        if (occupant) Physics::ignoreCollision(*part.mainCollider, *occupant, true);
}

// Occupants without a playerController, or whose controller has no main collider, are skipped;
// without a driving manager the list is empty.
List<Ref<Collider>> vehicleHUDManager::occupantColliders() const {
    List<Ref<Collider>> colliders;
    if (!IKDrivingManager) return colliders;
    for (const Ref<SceneObject>& occupant : IKDrivingManager->getPassengerGameObjectList())
        if (occupant)
            if (const Ref<playerController> controller = occupant->getComponent<playerController>())
                if (controller->mainCollider) colliders.add(controller->mainCollider);
    return colliders;
}

// Advances the removal by one frame's time per call, so it has to be called repeatedly until
// vehicleDisabled is set. It first waits out the delay, then fades, then destroys the vehicle.
void vehicleHUDManager::removeWreck() {
    // A wreck that is to stay is finished at once: it is marked disabled without any delay, fade
    // or destruction.
    if (!removePiecesWhenDestroyed) {
        vehicleDisabled = true;
        return;
    }
    if (timeToFadePieces > 0) {
        // The configured delay itself is counted down and is not restored here.
        timeToFadePieces -= Time::delta();
        return;
    }
    if (fadeVehiclePiecesOnDestroyed) {
        bool allFaded = true;
        for (const Shared<Material>& material : rendererParts) {
            // At 50 frames per second each call takes 0.02 / 5 = 0.004 off the alpha, so an opaque
            // material needs about 250 calls, or 5 seconds. One starting at 0.5 is gone after 2.5
            // seconds.
            material->color.a -= Time::delta() / fadeSeconds;
            if (material->color.a > 0) allFaded = false;
        }
        // The wreck waits for its slowest material; those already at or below zero keep falling
        // meanwhile. With no materials registered, the fade counts as done immediately.
        if (!allFaded) return;
    }
    if (IKDrivingManager) IKDrivingManager->destroyVehicle();
    vehicleDisabled = true;
}

// The vehicle's own object goes last, because the lines before it still read members of this
// component.
void vehicleHUDManager::destroyVehicleAtOnce() {
    if (IKDrivingManager) destroyNow(Ref<SceneNode>(IKDrivingManager->object()));
    if (vehicleCameraManager) destroyNow(Ref<SceneNode>(vehicleCameraManager->object()));
    destroyNow(Ref<SceneNode>(object()));
}

void vehicleHUDManager::callEventOnDestroyed() {
    if (useEventsOnStateChanged && eventOnDestroyed.authoredCount() > 0) eventOnDestroyed();
}

// Self destruction.

void vehicleHUDManager::activateSelfDestruction() {
    if (selfDestructionActivated && selfDestructionCoroutine.isRunning()) {
        selfDestructionCoroutine.stop();
        selfDestructionActivated = false;
        if (const Ref<audioClipBip> bip = object().getComponentInChildren<audioClipBip>()) bip->disableBip();
        return;
    }
    restart(selfDestructionCoroutine, selfDestruction());
}

// Deals with the occupants first and then waits, so they have the whole delay to get away before
// the vehicle is destroyed.
Routine vehicleHUDManager::selfDestruction() {
    selfDestructionActivated = true;
    // The beep is stretched to the length of the countdown, so it is skipped when there is no
    // delay.
    if (selfDestructDelay > 0 && !avoidActivateSelfDestructBipActive)
        if (const Ref<audioClipBip> bip = object().getComponentInChildren<audioClipBip>())
            bip->increasePlayTime(selfDestructDelay);
    // Ejecting takes precedence; the ordinary way out is used only when ejection is off.
    if (ejectPassengerOnSelfDestruct) {
        ejectFromVehicle();
    } else if (getOffPassengersOnSelfDestruct && IKDrivingManager) {
        // Using the device makes occupants get off and can change the passenger list, so the loop
        // walks a snapshot.
        for (const Ref<SceneObject>& occupant : IKDrivingManager->getPassengerGameObjectList().snapshot())
            if (occupant)
                if (const Ref<usingDevicesSystem> devices = occupant->getComponent<usingDevicesSystem>())
                    devices->useDevice();
    }
    co_await seconds(selfDestructDelay);
    destroyVehicle();
}

// Clearing canUseSelfDestruct keeps the driver's input from cancelling the countdown. Occupants
// are not made to get off, though ejection still applies if it is on. The settings must be written
// before the start, because the countdown reads them as it runs.
void vehicleHUDManager::activateSelfDestructionOnVehicleExternally(float newSelfDestructDelayTime) {
    canUseSelfDestruct = false;
    selfDestructDelay = newSelfDestructDelayTime;
    avoidActivateSelfDestructBipActive = true;
    getOffPassengersOnSelfDestruct = false;
    // Starting is a toggle, so a call while the countdown is active would cancel it; the check
    // prevents that.
    if (!selfDestructionActivated) activateSelfDestruction();
}

void vehicleHUDManager::inputSelfDestruct() {
    if (isBeingDriven && canUseSelfDestruct) activateSelfDestruction();
}

// Relays.

void vehicleHUDManager::useJumpPlatform(Vec3 direction) {
    if (useJumpPlatformEvents) jumpPlatformEvent(direction);
}

void vehicleHUDManager::useJumpPlatformParable(Vec3 direction) {
    if (useJumpPlatformEvents) jumpPlatformParableEvent(direction);
}

// True passes on the platform's jump power, and false asks for the original power back, ignoring
// the number given.
void vehicleHUDManager::useJumpPlatformWithKeyButton(bool state, float newJumpPower) {
    if (!useJumpPlatformEvents) return;
    if (state)
        setNewJumpPowerEvent(newJumpPower);
    else
        setOriginalJumpPowerEvent();
}

// Assembly.

void vehicleHUDManager::setVehicleParts() {
    setVehicleDamageReceivers();
    setColliderList();
    setVehicleRendererParts();
    setVehicleParticleSystemList();
    setVehiclePartsInfoList();
    setCustomVehiclePartsListToDestroy();
    setVehicleInput();
    setVehicleWeaponsComponents();
    getVehicleComponents();
    vehiclePartsAssembled = true;
    Log::debug(
        "Vehicle list for damage receivers, colliders, renderer,  particles, input and vehicle weapons have "
        "been updated");
}

void vehicleHUDManager::setVehicleDamageReceivers() {
    vehicleDamageReceiverList.clear();
    if (!IKDrivingManager) return;
    // The search starts at the driving manager's object and includes inactive children, so parts
    // that are switched off are wired up as well.
    for (const Ref<vehicleDamageReceiver>& receiver :
         IKDrivingManager->object().getComponentsInChildren<vehicleDamageReceiver>(Inactive::Include)) {
        receiver->setVehicle(Ref(object()), Ref(*this));
        receiver->setIgnoreUseHealthAmountOnSpot(ignoreUseHealthAmountOnSpot);
        vehicleDamageReceiverList.add(receiver);
    }
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void vehicleHUDManager::updateVehicleDamageReceivers() {
    setVehicleDamageReceivers();
    VLM_Utils::updateDirtyScene("Update Vehicle Parts", Ref(object()));
}

void vehicleHUDManager::getAllDamageReceivers() {
    List<damageReceiverInfo>& spots = advancedSettings.damageReceiverList;
    spots.clear();
    if (!IKDrivingManager) return;
    // Rebuilds the spot list from the receivers and copies their multipliers. The number comes
    // from the count before adding, so the first entry is "Spot 1".
    for (const Ref<vehicleDamageReceiver>& receiver :
         IKDrivingManager->object().getComponentsInChildren<vehicleDamageReceiver>(Inactive::Include))
        spots.add({.name = fmt::format("Spot {}", spots.count() + 1),
                   .spotTransform = Ref(receiver->transform()),
                   .damageMultiplier = receiver->damageMultiplier,
                   .vehicleDamageReceiverManager = receiver});
}

void vehicleHUDManager::setColliderList() {
    colliderParts.clear();
    colliderLayerIndexParts.clear();
    colliderWithoutMeshesParts.clear();
    if (!IKDrivingManager) return;
    for (const Ref<Collider>& collider :
         IKDrivingManager->object().getComponentsInChildren<Collider>(Inactive::Include)) {
        // Triggers are left out, as they are not solid parts of the vehicle.
        if (collider->isTrigger()) continue;
        colliderParts.add(collider);
        // Stored in step with colliderParts and taken from the current layer, so rebuilding the
        // lists after a layer change makes the changed layer the one that is restored later.
        colliderLayerIndexParts.add(collider->object().layer());
    }
    for (const Ref<Collider>& collider : colliderParts)
        if (!collider->object().getComponent<Renderer>()) colliderWithoutMeshesParts.add(collider);
}

void vehicleHUDManager::setVehicleRendererParts() {
    vehicleRendererList.clear();
    if (!IKDrivingManager) return;
    // Objects on the ignore list never enter the renderer list, and so the part infos built from
    // it leave them out of the break-up and the fade too.
    for (const Ref<Renderer>& renderer :
         IKDrivingManager->object().getComponentsInChildren<Renderer>(Inactive::Include))
        if (!vehiclePartsToIgnore.contains(Ref(renderer->object()))) vehicleRendererList.add(renderer);
}

void vehicleHUDManager::setVehicleParticleSystemList() {
    // Without a particle root the previous list is kept, not cleared.
    if (damageParticles) fireParticles = damageParticles->getComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void vehicleHUDManager::setVehiclePartsInfoList() {
    vehiclePartInfoList.clear();
    for (const Ref<Renderer>& renderer : vehicleRendererList) {
        SceneObject& piece = renderer->object();
        // Body and collider may be null here; breakIntoPiece looks them up again or adds them when
        // the part breaks off.
        vehiclePartInfoList.add({.vehiclePartGameObject = Ref(piece),
                                 .mainRenderer = renderer,
                                 .mainRigidbody = piece.getComponent<Rigidbody>(),
                                 .mainCollider = piece.getComponent<Collider>()});
    }
}

void vehicleHUDManager::setCustomVehiclePartsListToDestroy() {
    if (!useCustomVehiclePartsToDestroy) return;
    for (vehiclePartInfo& part : customVehiclePartsListToDestroy) {
        if (!part.vehiclePartGameObject) continue;
        part.mainRigidbody = part.vehiclePartGameObject->getComponent<Rigidbody>();
        part.mainCollider = part.vehiclePartGameObject->getComponent<Collider>();
    }
}

// Replaces the list of colliders that destruction leaves enabled. Null transforms and those
// without a collider are skipped.
void vehicleHUDManager::setColliderWithoutMeshesPartsToIgnore(const List<Ref<Transform>>& transforms) {
    colliderWithoutMeshesPartsToIgnore.clear();
    for (const Ref<Transform>& each : transforms)
        if (each)
            if (const Ref<Collider> collider = each->object().getComponent<Collider>())
                colliderWithoutMeshesPartsToIgnore.add(collider);
}

void vehicleHUDManager::setVehicleInput() {
    if (!IKDrivingManager) return;
    if (const Ref<inputActionManager> input =
            IKDrivingManager->object().getComponentInChildren<inputActionManager>(Inactive::Include))
        input->setInputManagerOnEditor();
}

void vehicleHUDManager::setVehicleWeaponsComponents() {
    if (weaponsManager) weaponsManager->setVehicleWeaponsComponents();
}

void vehicleHUDManager::getVehicleComponents() {
    mainVehicleController = object().getComponent<vehicleController>();
    if (!mainVehicleController) return;
    // The controller searches from the driving manager's object when there is one, and otherwise
    // from the vehicle's own.
    mainVehicleController->getVehicleComponents(IKDrivingManager ? Ref(IKDrivingManager->object()) : Ref(object()));
    if (vehicleGravitymanager) vehicleGravitymanager->mainVehicleController = mainVehicleController;
}

}  // namespace Velmora
