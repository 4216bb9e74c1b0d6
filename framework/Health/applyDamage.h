#pragma once

#include <optional>

#include "framework/Framework.h"
#include "framework/Health/damageSettings.h"
#include "framework/Health/explosionSettings.h"

namespace engine {
class Camera;
class Collider;
class Rigidbody;
enum class ForceMode;
}  // namespace engine

namespace Velmora {

class healthManagement;
class playerWeaponsManager;
class vehicleHUDManager;
class vehicleWeaponSystem;
struct weakSpot;

/// The one entry for any effect on an object that was hit, touched or handed over: it finds the receiver on that
/// object itself and calls it, and answers a neutral value (0, false, null) when the object has nothing to take it.
/// It keeps no state between calls.
class applyDamage {
public:
    // Damage, kill and timed effects. Content calls the long forms by name; C++ passes the settings of the hit.
    static void checkHealth(Ref<SceneObject> objectToDamage, const damageSettings& hit);
    /// True when the object had a receiver, so that the damage was sent.
    static bool checkCanBeDamaged(Ref<SceneObject> objectToDamage, const damageSettings& hit);
    /// A hit that may be blocked.
    static void checkHealth(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                            Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                            bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                            bool canActivateReactionSystemTemporally, int damageReactionID, int damageTypeID);
    /// True when the object had a receiver, so that the damage was sent.
    static bool checkCanBeDamaged(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                                  Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                                  bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                  bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                  int damageReactionID, int damageTypeID);
    static void checkToDamageVLMCharacterExternally(float damageAmount, Ref<SceneObject> character,
                                                    Ref<SceneObject> attacker);
    static void killCharacter(Ref<SceneObject> projectile, Ref<SceneObject> objectToKill, Vec3 direction, Vec3 position,
                              Ref<SceneObject> attacker, bool damageConstant);
    static void killCharacter(Ref<SceneObject> objectToKill);
    static void setDamageTargetOverTimeState(Ref<SceneObject> objectToDamage, float damageOverTimeDelay,
                                             float damageOverTimeDuration, float damageOverTimeAmount,
                                             float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID);
    static void removeDamagetTargetOverTimeState(Ref<SceneObject> objectToDamage);
    static void sedateCharacter(Ref<SceneObject> objectToSedate, Vec3 position, float sedateDelay,
                                bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage, float sedateDuration);

    // Health, shield and fuel through the receiver.
    static void setHeal(float healAmount, Ref<SceneObject> objectToHeal);
    static void setShield(float shieldAmount, Ref<SceneObject> objectToCharge);
    static void setFuel(float fuelAmount, Ref<SceneObject> vehicle);
    static void removeFuel(float fuelAmount, Ref<SceneObject> vehicle);
    static bool checkIfDead(Ref<SceneObject> objectToCheck);
    /// The first receiver on the object or any of its children.
    static bool checkIfDeadOnObjectChilds(Ref<SceneObject> objectToCheck);
    static bool checkIfMaxHealth(Ref<SceneObject> objectToCheck);
    static float getCurrentHealthAmount(Ref<SceneObject> objectToCheck);
    static float getMaxHealthAmount(Ref<SceneObject> objectToCheck);
    static float getAuxHealthAmount(Ref<SceneObject> objectToCheck);
    static void addAuxHealthAmount(Ref<SceneObject> objectToCheck, float amount);
    /// The receiver reserves the room and answers it; 0 without a receiver.
    static float getHealthAmountToPick(Ref<SceneObject> objectToCheck, float amount);
    /// Only a body part answers; the granted amount is reserved on its shield.
    static float getShieldAmountToPick(Ref<SceneObject> objectToCheck, float amount);
    static float getCurrentFuelAmount(Ref<SceneObject> vehicle);
    static bool checkIfMaxFuel(Ref<SceneObject> vehicle);
    /// The vehicle hub's; 0 without one.
    static float getMaxFuelAmount(Ref<SceneObject> vehicle);
    static float getAuxFuelAmount(Ref<SceneObject> vehicle);
    static void addAuxFuelAmount(Ref<SceneObject> vehicle, float amount);
    static float getFuelAmountToPick(Ref<SceneObject> vehicle, float amount);

    // Energy: a character's powers first, otherwise the receiver or the vehicle hub.
    static void setEnergy(float energyAmount, Ref<SceneObject> objectToCharge);
    static void removeEnergy(float energyAmount, Ref<SceneObject> objectToDrain);
    static float getCurrentEnergyAmount(Ref<SceneObject> objectToCheck);
    static float getMaxEnergyAmount(Ref<SceneObject> objectToCheck);
    static float getAuxEnergyAmount(Ref<SceneObject> objectToCheck);
    static void addAuxEnergyAmount(Ref<SceneObject> objectToCheck, float amount);
    static bool checkIfMaxEnergy(Ref<SceneObject> objectToCheck);
    static float getEnergyAmountToPick(Ref<SceneObject> objectToCheck, float amount);

    /// The first damage receiver on the object itself, or null.
    static Ref<healthManagement> getHealthManagement(Ref<SceneObject> objectToCheck);

    // Player stats, through the character's hub.
    /// With the range, a random whole amount between its ends, halves to even.
    static void setMoney(float amount, Ref<SceneObject> character, bool useMoneyRandomRange, Vec2 moneyRandomRange);
    /// With refillFullStamina the gap to the maximum, and nothing when there is none.
    static void setStamina(float amount, Ref<SceneObject> character, bool refillFullStamina);
    static void setOxygen(float amount, Ref<SceneObject> character);
    static void refillFullOxygen(Ref<SceneObject> character);
    /// The whole amount, after the random draw when that is used; the text shows at the transform.
    static void setExperience(float amount, Ref<SceneObject> character, Ref<Transform> objectTransform,
                              bool useExperienceRandomRange, Vec2 experienceRandomRange);
    static void setExperienceMultiplier(float multiplier, Ref<SceneObject> character, float duration);
    static void setSkillPoints(float amount, Ref<SceneObject> character);
    static void increaseInventoryBagWeight(float weight, Ref<SceneObject> character);
    static void increaseStrengthAmountAndUpdateStat(float strength, Ref<SceneObject> character);
    static float getStaminaAmountToPick(Ref<SceneObject> character, float amount);
    static float getOxygenAmountToPick(Ref<SceneObject> character, float amount);
    /// Of the last enabled carried weapon of that name; 0 when there is none or it has no room.
    static float getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weaponsManager,
                                                 const std::string& weaponName, float amount);
    static float getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weaponSystem, const std::string& weaponName,
                                                  float amount);
    /// Answers false; true, after a warning, for no character at all.
    static bool addInventoryExtraSpace(Ref<SceneObject> character, int extraSpace);
    /// Whether all of it went into the inventory. What did not fit, while the inventory has room, or everything with
    /// `spawnAllInventoryObjects`, is spawned as a pickup near the spawn position.
    static bool giveInventoryObjectToCharacter(Ref<SceneObject> character, const std::string& inventoryObjectName,
                                               int amount, Ref<Transform> spawnPosition, float forceAmount,
                                               float maxRadiusToInstantiate, engine::ForceMode forceMode,
                                               float forceRadius, bool spawnAllInventoryObjects);

    // Forces and pushes.
    /// A non-kinematic body that is not a part of a character tagged "Player", "enemy" or "friend".
    static bool canApplyForce(Ref<SceneObject> objectToCheck);
    static bool isRagdollActive(Ref<SceneObject> objectToCheck);
    /// The rigid body that a force on this object must move, or null.
    static Ref<engine::Rigidbody> applyForce(Ref<SceneObject> objectToCheck);
    static void pushAnyCharacter(Ref<SceneObject> objectToPush, float pushCharacterForce,
                                 float pushCharacterRagdollForce, Vec3 direction);
    static void pushCharacter(Ref<SceneObject> character, Vec3 direction);
    static void pushCharacterWithoutForce(Ref<SceneObject> character);
    /// Limp in place, and it stays down until something lets it get up.
    static void pushCharacterWithoutForceAndPauseGetUp(Ref<SceneObject> character);
    /// Lets a character that was laid down that way get up again.
    static void resumeCharacterGetUp(Ref<SceneObject> character);
    static bool checkIfCharacterCanBePushedOnExplosions(Ref<SceneObject> character);
    static void pushRagdoll(Ref<SceneObject> character, Vec3 direction);
    static bool isCharacterInRagdollState(Ref<SceneObject> character);
    static Ref<Transform> getCharacterRootMotionTransform(Ref<SceneObject> character);
    /// The layer of each body collider's object, in the ragdoll's order; none without a ragdoll.
    static std::optional<List<int>> getBodyColliderLayerList(Ref<SceneObject> character);
    /// Gives the i-th body collider's object the i-th layer: a list taken from the same character.
    static void setBodyColliderLayerList(Ref<SceneObject> character, const List<int>& layers);
    static void setBodyColliderLayerList(Ref<SceneObject> character, int layer);

    /// The one explosion of props, projectiles and abilities: damage, kill or damage over time, ragdoll pushes,
    /// remote events and forces on everything within the radius.
    static void setExplosion(const explosionSettings& explosion);
    /// The same, for content, which calls it by name.
    static void setExplosion(Vec3 explosionPosition, float explosionRadius, bool userLayerMask, LayerMask layerToSearch,
                             Ref<SceneObject> explosionOwner, bool canDamageProjectileOwner,
                             Ref<SceneObject> projectile, bool killObjectsInRadius, bool isExplosive, bool isImplosive,
                             float explosionDamage, bool pushCharacters, bool applyExplosionForceToVehicles,
                             float explosionForceToVehiclesMultiplier, float explosionForce,
                             engine::ForceMode forceMode, bool checkObjectsInsideExplosionOwner,
                             Ref<Transform> explosionOwnerTransform, bool ignoreShield,
                             bool checkForRemoteEventsOnObject, const std::string& remoteEventNameToActivate,
                             int damageTypeID, bool damageTargetOverTime, float damageOverTimeDelay,
                             float damageOverTimeDuration, float damageOverTimeAmount, float damageOverTimeRate,
                             bool damageOverTimeToDeath);

    // Noise for the AI.
    static void sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask noiseLayer, float decibels,
                                bool forceNoiseDetection, bool showNoiseDetectionGizmo, int noiseID);
    /// Only the nearest collider in range is considered; it is answered when it is an AI that was told.
    static Ref<SceneObject> sendNoiseSignalToClosestAI(float noiseRadius, Vec3 noisePosition, LayerMask noiseLayer,
                                                       float decibels, bool forceNoiseDetection,
                                                       bool showNoiseDetectionGizmo, int noiseID);

    // Identity.
    static Ref<Transform> getPlaceToShoot(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getPlaceToShootGameObject(Ref<SceneObject> objectToCheck);
    static bool isCharacter(Ref<SceneObject> objectToCheck);
    static bool isVehicle(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getVehicleDriver(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getCharacterOrVehicle(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getCharacter(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getVehicle(Ref<SceneObject> objectToCheck);
    static bool objectCanBeDamaged(Ref<SceneObject> objectToCheck);
    /// -1 without a vehicle hub.
    static float getVehicleRadius(Ref<SceneObject> objectToCheck);
    static Ref<playerController> getPlayerControllerComponent(Ref<SceneObject> objectToCheck);
    /// -1 without a controller.
    static float getCharacterHeight(Ref<SceneObject> objectToCheck);
    /// The named audio source of a character's states manager, or else of a vehicle hub; null without either.
    static Ref<engine::AudioSource> getAudioSource(Ref<SceneObject> objectToCheck, const std::string& sourceName);

    // Vehicle commands, to the hub that the receiver names.
    static void setVehicleInteractionTriggerState(Ref<SceneObject> vehicle, bool state);
    static void ejectAllPassengersFromVehicle(Ref<SceneObject> vehicle);
    static void activateSelfDestructionOnVehicleExternally(Ref<SceneObject> vehicle, float delay);
    static void setNewVehicleGravityForce(Ref<SceneObject> vehicle, float newValue);
    static void setOriginalGravityForce(Ref<SceneObject> vehicle);
    static void setReducedVehicleSpeed(Ref<SceneObject> vehicle, float speedMultiplier);
    static Ref<vehicleHUDManager> getVehicleHUDManager(Ref<SceneObject> objectToCheck);

    // Weak spots.
    static bool characterHasWeakSpotList(Ref<SceneObject> objectToCheck);
    static const List<weakSpot>* getCharacterWeakSpotList(Ref<SceneObject> objectToCheck);
    static bool checkIfWeakSpotListContainsTransform(Ref<SceneObject> object, Ref<Transform> transform);
    static bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Ref<SceneObject> objectToCheck,
                                                                   Vec3 collisionPosition,
                                                                   const List<std::string>& weakSpotNameList,
                                                                   float maxDistanceToWeakSpot);
    /// (-1, -1, -1) without a receiver.
    static Vec3 getClosestWeakSpotPositionToPosition(Ref<SceneObject> objectToCheck, Vec3 positionToCheck,
                                                     const List<std::string>& weakListNameToCheck,
                                                     bool checkWeakListName, float maxDistanceToBodyPart);

    /// The object that a homing projectile must follow: of those carrying the tags, alive, on screen when asked and
    /// in sight of the shoot position, the nearest to the attacker; its root motion while it is a ragdoll, else its
    /// aim point. Null for none.
    static Ref<SceneObject> setSeekerProjectileInfo(Vec3 shootPosition, const List<std::string>& tagToLocate,
                                                    bool usingScreenSpaceCamera, bool targetOnScreenForSeeker,
                                                    Ref<engine::Camera> mainCamera, LayerMask targetToDamageLayer,
                                                    Vec3 attackerPosition, bool checkIfAttackerLocatedOnRaycast,
                                                    Ref<engine::Collider> attackerCollider);

    /// Parents what hit the surface to it, or to the body part or vehicle it belongs to; true only when the object
    /// went to a body part.
    static bool attachObjectToSurfaceFound(Ref<Transform> surfaceFound, Ref<SceneObject> objectToAttach,
                                           Vec3 positionToCheck, bool checkRagdoll);
    /// Sticks a thrown or shot object into the surface it hit; true when it was parented.
    static bool setObjectParentOnDetectedSurface(Ref<SceneObject> objectToAttach, bool attachToLimbs,
                                                 Ref<Transform> surfaceFound, bool ignoreCollisionsOnObjects);
    /// Parents the object to the new parent, or to the parent that a `parentAssignedSystem` there names.
    static void checkParentToAssign(Ref<SceneObject> objectToAttach, Ref<Transform> newParent);

    // Other signals.
    /// A target died: every player locked on to it, its aim point or one of its weak spots lets go.
    static void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);
    static void sendCharacterAroundToAdd(Ref<SceneObject> player, Ref<Transform> target, const std::string& eventName);
    static void sendCharacterAroundToRemove(Ref<SceneObject> player, Ref<Transform> target,
                                            const std::string& eventName);
    /// An object let go inside a zero-gravity room stays in it, weightless, as the room's own.
    static void checkGravityRoomForGrabbedObject(Ref<SceneObject> objectToCheck, Ref<SceneObject> player);
};

}  // namespace Velmora
