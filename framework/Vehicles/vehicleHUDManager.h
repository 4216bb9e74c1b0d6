#pragma once

#include <optional>
#include <string>

#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Shading.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Health/healthManagement.h"
#include "framework/Vehicles/playerHUDManager.h"

namespace engine {
class AudioClip;
class AudioSource;
class Label;
class Material;
class ParticleSystem;
class Renderer;
class Slider;
}  // namespace engine

namespace Velmora {

class IKDrivingSystem;
class damageInScreen;
class mapObjectInformation;
class updateRigidbodyStateInsideRigidbodySystem;
class useInventoryObject;
class vehicleCameraController;
class vehicleController;
class vehicleDamageReceiver;
class vehicleGravityControl;
class vehicleWeaponSystem;

/// The hub on the root object of every vehicle: its health, energy ("boost" and "power" are the same pool) and fuel,
/// the damage it takes and deals in collisions, its destruction and wreck, and its front door: who gets on and off,
/// whether it is driven, AI control, ejecting and the input actions of the vehicle. Damage reaches it through the
/// damage dispatcher exactly as it reaches a character.
class vehicleHUDManager : public healthManagement {
public:
    /// A weak spot of the vehicle, at one of its damage receivers.
    struct damageReceiverInfo {
        std::string name;  ///< "Spot 1", "Spot 2"... when the vehicle is assembled.
        Ref<Transform> spotTransform;
        float damageMultiplier = 0;  ///< Copied from the receiver, which applies it.
        bool killedWithOneShoot = false;
        bool needMinValueToBeKilled = false;  ///< Only hits above `minValueToBeKilled` kill at once.
        float minValueToBeKilled = 0;
        bool sendFunctionWhenDamage = false;
        bool sendFunctionWhenDie = false;
        CallbackList<> damageFunction;
        bool useHealthAmountOnSpot = false;  ///< The spot has a health of its own.
        float healhtAmountOnSpot = 0;
        bool killCharacterOnEmtpyHealthAmountOnSpot = false;
        CallbackList<> eventOnEmtpyHealthAmountOnSpot;  ///< Fired once, when the spot's health is used up.
        bool healthAmountOnSpotEmtpy = false;
        Ref<vehicleDamageReceiver> vehicleDamageReceiverManager;
    };
    struct advancedSettingsClass {
        List<damageReceiverInfo> damageReceiverList;
        bool showGizmo = false;  ///< Also prints the name of each spot hit.
        Color gizmoLabelColor = Color::white;
        float alphaColor = 1;
        float gizmoRadius = 0.3f;
    };
    /// A visible part of the vehicle, which becomes a loose piece when the vehicle is destroyed.
    struct vehiclePartInfo {
        Ref<SceneObject> vehiclePartGameObject;
        Ref<engine::Renderer> mainRenderer;
        Ref<engine::Rigidbody> mainRigidbody;
        Ref<engine::Collider> mainCollider;
        bool addCollider = false;  ///< Custom parts only: give the part a collider.
    };
    struct audioSourceInfo {
        std::string audioSourceName;
        Ref<engine::AudioSource> audioSource;
    };

    // Pools
    std::string vehicleName;
    float healthAmount = 0;
    float maxHealthAmount = 100;  ///< 0 is replaced by the current amount at start; so are the other maxima.
    float boostAmount = 0;
    float maxBoostAmount = 0;
    bool vehicleUseFuel = false;
    float fuelAmount = 0;
    float maxFuelAmount = 100;
    bool startWithGasTankEmpty = false;
    bool destroyed = false;  ///< Final.
    bool regenerateHealth = false;
    bool constantHealthRegenerate = false;  ///< Per second, instead of in steps.
    float regenerateHealthSpeed = 0;  ///< Per second.
    float regenerateHealthTime = 0;  ///< Seconds after the last damage, and between steps.
    float regenerateHealthAmount = 0;  ///< One step.
    bool regenerateBoost = false;
    bool constantBoostRegenerate = false;
    float regenerateBoostSpeed = 0;
    float regenerateBoostTime = 0;  ///< Counted from the last use of boost.
    float regenerateBoostAmount = 0;
    bool vehicleUseBoost = true;  ///< The energy bar is shown.
    bool infiniteBoost = false;
    float boostUseRate = 0;  ///< Energy a second of boost.
    bool infiniteFuel = false;
    float fuelUseRate = 0;  ///< Fuel a second of moving.
    bool regenerateFuel = false;
    bool constantFuelRegenerate = false;
    float regenerateFuelSpeed = 0;
    float regenerateFuelTime = 0;  ///< Counted from the last use of fuel.
    float regenerateFuelAmount = 0;
    Ref<SceneObject> gasTankGameObject;  ///< The refuel point.
    Ref<useInventoryObject> gasTankManager;
    bool invincible = false;
    bool useWeakSpots = false;
    advancedSettingsClass advancedSettings;
    bool useDamageParticles = true;  ///< Fire and smoke grow with damage.
    Ref<SceneObject> damageParticles;  ///< Parent of the damage particle systems.
    List<Ref<engine::ParticleSystem>> fireParticles;  ///< Collected from `damageParticles` on assembly.
    float healthPercentageDamageParticles = 0;  ///< At or below this percentage of the maximum they play.
    Ref<damageInScreen> damageInScreenManager;
    Ref<Transform> placeToShoot;  ///< Where attackers aim.
    int impactDecalIndex = 0;
    List<std::string> impactDecalList;  ///< The decal manager's impact names, with an empty slot at the end.
    std::string healthStatName = "Health";
    std::string energyStatName = "Energy";
    std::string fuelStatName = "Fuel";
    bool pauseVehicleUseFuel = false;
    CallbackList<float> eventToSendCurrentFuelAmount;
    CallbackList<float> eventToSendCurrentHealthAmount;
    CallbackList<float> eventToSendCurrentBoostAmount;

    // Collisions and destruction
    bool receiveDamageFromCollision = false;
    float minVelocityToDamageCollision = 0;  ///< Relative speed, metres a second.
    bool useCurrentVelocityAsDamage = false;
    float defaultDamageCollision = 0;
    float collisionDamageMultiplier = 0;  ///< Applied to the self damage when above 0.
    bool damageObjectsOnCollision = true;
    float damageMultiplierOnCollision = 1;
    float minVehicleVelocityToDamage = 20;  ///< The vehicle's own speed must exceed this...
    float minCollisionVelocityToDamage = 20;  ///< ...and the relative speed this.
    bool ignoreShieldOnCollision = true;
    int damageTypeID = -1;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool launchDriverOnCollision = false;  ///< Occupants are thrown out on a hard crash.
    float minCollisionVelocityToLaunch = 0;
    Vec3 launchDirectionOffset;  ///< In the vehicle's axes.
    float extraCollisionForce = 1.2f;  ///< Lengthens the launch direction; only above 1.
    bool ignoreRagdollCollider = false;
    bool applyDamageToDriver = false;
    bool useCollisionVelocityAsDamage = false;
    float collisionDamageAmount = 0;
    bool ignoreShieldOnLaunch = true;
    List<Ref<SceneObject>> objectsToIgnoreCollisions;
    bool objectsToIgnoreOnCollisionsActive = false;  ///< The list is not empty.
    bool useMainUpdateRigidbodyStateInsideRigidbodySystem = false;
    /// Collisions with what this moving platform carries are ignored.
    Ref<updateRigidbodyStateInsideRigidbodySystem> mainUpdateRigidbodyStateInsideRigidbodySystem;
    bool showDebugLogCollisions = false;
    float debugLaunchCharacterSpeed = 0;
    Vec3 debugLaunchCharacterPosition;
    bool useDestroyedParticles = true;
    Ref<SceneObject> destroyedParticles;  ///< Template of the explosion.
    Shared<engine::AudioClip> destroyedSound;
    Ref<engine::AudioSource> destroyedSource;
    Audio::AudioElement destroyedAudioElement;
    bool removePiecesWhenDestroyed = true;
    bool fadeVehiclePiecesOnDestroyed = true;
    float timeToFadePieces = 3;  ///< Seconds before the removal or the fade starts.
    std::optional<engine::Shading> destroyedMeshShader;  ///< Given to the wreck's materials to fade them.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";  ///< Used when no shader is set.
    bool setCollidersOnAllVehicleMeshParts = true;  ///< Every visible part becomes a loose piece.
    float vehicleExplosionForce = 500;
    float vehicleExplosionRadius = 50;
    engine::ForceMode vehicleExplosionForceMode = engine::ForceMode::Impulse;
    bool useCustomVehiclePartsToDestroy = false;  ///< Only the listed parts are pushed.
    List<vehiclePartInfo> customVehiclePartsListToDestroy;
    bool useEventOnCustomVehicleParts = false;
    CallbackList<> eventOnCustomVehicleParts;
    float customVehiclePartsExplosionForce = 500;
    float customVehiclePartsExplosionRadius = 50;
    engine::ForceMode customVehiclePartsExplosionForceMode = engine::ForceMode::Impulse;
    bool canUseSelfDestruct = false;  ///< The driver may start and cancel it.
    float selfDestructDelay = 0;
    bool ejectPassengerOnSelfDestruct = false;
    float ejectPassengerFoce = 0;
    bool getOffPassengersOnSelfDestruct = false;
    bool useJumpPlatformEvents = true;
    CallbackList<Vec3> jumpPlatformEvent;
    CallbackList<Vec3> jumpPlatformParableEvent;
    CallbackList<float> setNewJumpPowerEvent;
    CallbackList<> setOriginalJumpPowerEvent;

    // Part lists, filled when the vehicle is assembled and stored with it
    List<Ref<engine::Collider>> colliderParts;  ///< The solid colliders under the seats' object.
    List<int> colliderLayerIndexParts;  ///< The layer of each of those.
    List<Ref<engine::Collider>> colliderWithoutMeshesParts;
    List<Ref<engine::Collider>> colliderWithoutMeshesPartsToIgnore;  ///< Stay enabled at destruction.
    List<Ref<engine::Collider>> colliderWithMeshesParts;  ///< Given to the loose pieces at destruction.
    List<Ref<SceneObject>> vehiclePartsToIgnore;
    List<Ref<engine::Renderer>> vehicleRendererList;
    List<vehiclePartInfo> vehiclePartInfoList;
    List<Shared<engine::Material>> rendererParts;  ///< Being faded.
    List<Ref<vehicleDamageReceiver>> vehicleDamageReceiverList;
    bool ignoreUseHealthAmountOnSpot = false;  ///< Handed to every receiver on assembly.

    // Passengers and the parts of the vehicle
    Ref<IKDrivingSystem> IKDrivingManager;  ///< The seats.
    Ref<vehicleController> mainVehicleController;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleGravityControl> vehicleGravitymanager;  ///< May be absent.
    Ref<vehicleWeaponSystem> weaponsManager;  ///< May be absent.
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<mapObjectInformation> mapInformationManager;
    Ref<Transform> passengersParent;
    LayerMask layerForPassengers;  ///< Characters on these layers are handed to the seats by the trigger.
    LayerMask layer;  ///< Read by the seats when they test get-off points.
    bool isBeingDriven = false;  ///< By a driver, or by AI.
    bool passengersOnVehicle = false;
    Ref<SceneObject> currentPassenger;  ///< The character entering or using the vehicle; set before the use messages.
    bool ignoreSettingPassengerStateActive = false;  ///< An enter animation reports the seat state later.
    bool usedByAI = false;
    bool canSetTurnOnState = false;  ///< The driver may turn the engine on or off.
    bool autoTurnOnWhenGetOn = false;
    bool canEjectFromVehicle = false;
    bool canUnlockCursor = false;
    bool cursorUnlocked = false;
    bool useHornToCallFriends = false;
    bool callOnlyFoundFriends = false;
    float radiusToCallFriends = 0;
    bool useHornEvent = false;
    CallbackList<> hornEvent;
    bool useEventsOnStateChanged = false;
    CallbackList<> eventOnGetOn;
    CallbackList<> eventOnGetOff;
    CallbackList<> eventOnDestroyed;
    CallbackList<> passengerGettingOnOffEvent;
    CallbackList<> changeVehicleStateEvent;
    bool useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit = false;
    CallbackList<> eventToCheckIfVehicleUsedByAIOnPassengerEnter;
    CallbackList<> eventToCheckIfVehicleUsedByAIOnPassengerExit;
    bool useEventToSendPassenger = false;
    CallbackList<Ref<SceneObject>> eventToSendPassengerOnGetOn;
    CallbackList<Ref<SceneObject>> eventToSentPassengerOnGetOff;
    List<Ref<SceneObject>> previousPassengerGameObjectList;  ///< Occupants appended at each eject.
    bool vehicleSetAsChildOfParent = false;
    bool interactionDisabledOnVehicle = false;
    float vehicleRadius = 0;  ///< Metres; for AI distances and explosions.
    List<audioSourceInfo> audioSourceList;
    bool showVehicleHUD = true;

    // HUD, bound while a player drives
    Ref<playerHUDManager> currentVehicleHUDInfo;
    playerHUDManager::vehicleHUDElements currentHUDElements;  ///< The widgets of that HUD.
    Ref<engine::Slider> vehicleHealth;
    Ref<engine::Slider> vehicleBoost;
    Ref<engine::Slider> vehicleFuel;
    Ref<engine::Slider> vehicleAmmo;
    Ref<engine::Label> ammoAmountText;
    Ref<engine::Label> weaponNameText;
    Ref<engine::Label> currentSpeed;
    bool showVehicleSpeed = true;

    // Run-time state
    float auxHealthAmount = 0;  ///< Health including what pickups have reserved; reset by every change.
    float auxPowerAmount = 0;  ///< The same for energy.
    float auxFuelAmount = 0;  ///< The same for fuel.
    float lastDamageTime = 0;
    float lastBoostTime = 0;
    float lastFuelTime = 0;
    List<Ref<SceneObject>> projectilesReceived;  ///< What hit within the last `projectileWindow` seconds.
    bool projectilesListContainsElements = false;
    int lastWeakSpotIndex = -1;
    bool mainRigidbodyLocated = false;
    bool vehicleDisabled = false;  ///< The wreck is gone, or stays for good.
    bool selfDestructionActivated = false;
    bool avoidActivateSelfDestructBipActive = false;  ///< No countdown beep.
    engine::Contact currentContact;  ///< The first contact of the last collision.

    static constexpr float projectileWindow = 0.4f;  ///< Seconds within which one projectile damages once.

    // Damage and healing
    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool damageCanBeBlocked);
    void damageVehicle(float damageAmount);
    void takeHealth(float damageAmount) { damageVehicle(damageAmount); }
    /// Damages the vehicle by all of its health, so that it is destroyed through the damage pipeline.
    void destroyVehicle();
    void killByButton() { destroyVehicle(); }
    void getHealth(float amount);
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath,
                                      int damageTypeID);
    void stopDamageOverTime();
    /// The index of the weak spot nearest the point, or -1.
    int getClosesWeakSpotIndex(Vec3 collisionPosition);
    void changeDamageParticlesValue(bool damaging, float amount);

    // Energy and fuel
    /// Spends boost energy for this frame; false when it is refused.
    bool useBoost(bool moving);
    /// Spends fuel for this frame; false when the tank is empty.
    bool useFuel();
    bool hasFuel() const { return fuelAmount > 0 || !vehicleUseFuel; }
    void getEnergy(float amount);
    void removeEnergy(float amount);
    void getFuel(float amount);
    void removeFuel(float amount);
    void setGasTankState(bool state);
    void refillFuelTank();
    void refillFuelTankByInventoryObject();
    void inputRefillFuelTankByInventoryObject() { refillFuelTankByInventoryObject(); }

    // Pickup reservations
    float getHealthAmountToPick(float amount);
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }

    // Queries and setters
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getCurrentEnergyAmount() const { return boostAmount; }
    float getMaxEnergyAmount() const { return maxBoostAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    float getCurrentFuelAmount() const { return fuelAmount; }
    float getMaxFuelAmount() const { return maxFuelAmount; }
    float getAuxFuelAmount() const { return auxFuelAmount; }
    bool checkIfMaxHealth() { return getCurrentHealthAmount() >= maxHealthAmount; }
    bool checkIfMaxEnergy() const { return boostAmount >= maxBoostAmount; }
    bool checkIfMaxFuel() const { return fuelAmount >= maxFuelAmount; }
    bool vehicleIsDestroyed() const { return destroyed; }
    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    int getDecalImpactIndex() const { return impactDecalIndex; }
    void setInvencibleState(bool state) { invincible = state; }
    void setInfiniteEnergyState(bool state) { infiniteBoost = state; }
    void setInfiniteFuelState(bool state) { infiniteFuel = state; }
    void setVehicleUseFuelState(bool state) { vehicleUseFuel = state; }
    void setPauseVehicleUseFuelState(bool state) { pauseVehicleUseFuel = state; }
    void setRemainHealth(float amount) { healthAmount = amount; }
    void setRemainBoost(float amount) { boostAmount = amount; }
    void setRemainFuel(float amount) { fuelAmount = amount; }
    void setHealthAmount(float amount) { healthAmount = amount; }
    void activateEventToSendCurrentFuelAmount() { eventToSendCurrentFuelAmount(fuelAmount); }
    void activateEventToSendCurrentHealthAmount() { eventToSendCurrentHealthAmount(healthAmount); }
    void activateEventToSendCurrentBoostAmount() { eventToSendCurrentBoostAmount(boostAmount); }

    // Bars, which do nothing until a driver's HUD is bound
    void updateHealthSlider(float value);
    void updateEnergySlider(float value);
    void updateFuelSlider(float value);
    /// Shows the speed and the top speed in the speed text.
    void getSpeed(float speed, float maxSpeed);
    /// The weapon's name, and the ammunition bar's size and fill.
    void setWeaponName(const std::string& weaponName, int ammoPerClip, int clipSize);
    /// The ammunition text: the magazine, then "/Inf" or "/" and the reserve.
    void useAmmo(int clipSize, int remainAmmo);
    void setFuelInfo();
    /// Binds (or, with `drivingState` false, leaves bound) a driver's HUD and shows the containers this vehicle uses.
    void getHUDBars(Ref<playerHUDManager> newVehicleHUDInfo, const playerHUDManager::vehicleHUDElements& hudElements,
                    bool drivingState);
    /// Switches the weapons, and shows their ammunition and cursor with them.
    void setWeaponState(bool state);
    const playerHUDManager::vehicleHUDElements& getCurrentHUDElements() const { return currentHUDElements; }
    Ref<playerHUDManager> getCurrentVehicleHUDInfo() const { return currentVehicleHUDInfo; }

    // The damage receiver operations
    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override { return healthAmount; }
    bool isUseShieldActive() override { return false; }
    float getCurrentShieldAmount() override { return 0; }
    bool checkIfDeadWithHealthManagement() override { return destroyed; }
    bool checkIfMaxHealthWithHealthManagement() override { return checkIfMaxHealth(); }
    void setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay, float damageOverTimeDuration,
                                                          float damageOverTimeAmount, float damageOverTimeRate,
                                                          bool damageOverTimeToDeath, int damageTypeID) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    float getCurrentHealthAmountWithHealthManagement() override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override { return getHealthAmountToPick(amount); }
    void killCharacterWithHealthManagement(Ref<SceneObject>, Vec3, Vec3, Ref<SceneObject>, bool) override {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() override { return placeToShoot; }
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override;
    bool isVehicleWithHealthManagement() override { return !destroyed; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return Ref(object()); }
    Ref<SceneObject> getVehicleWithHealthManagement() override { return Ref(object()); }
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() override { return fuelAmount; }
    bool checkIfMaxFuelWithHealthManagement() override { return checkIfMaxFuel(); }
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() override { return Ref(*this); }
    Ref<SceneObject> getVehicleDriverWithHealthManagement() override { return getCurrentDriver(); }
    bool isVehicleBeingDrivenWithHealthManagement() override { return isBeingDriven; }
    bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Ref<engine::Collider> surfaceFound) override {
        return checkIfDetectSurfaceBelongToVehicle(surfaceFound);
    }
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() override { return boostAmount; }
    bool checkIfMaxEnergyWithHealthManagement() override { return checkIfMaxEnergy(); }
    int getDecalImpactIndexWithHealthManagement() override { return impactDecalIndex; }
    bool isDead() override { return destroyed; }

    // Collisions, destruction and self destruction
    /// Whether the collider is one of the vehicle's solid parts, so that a ray that hits it sees the vehicle.
    bool checkIfDetectSurfaceBelongToVehicle(Ref<engine::Collider> surfaceFound) const;
    /// The first solid collider that carries a damage receiver, by which the vehicle is aimed at as a whole.
    Ref<engine::Collider> getVehicleCollider();
    void setNewVehicleGravityForce(float newValue);
    void setOriginalGravityForce();
    /// Multiplies the body's current velocity once.
    void setReducedVehicleSpeed(float multiplier);
    void launchCharacterOnVehicleCollision(Vec3 collisionDirection, float collisionVelocity);
    /// Throws the occupants as a crash would, toward `debugLaunchCharacterPosition`.
    void debugLaunchCharacterOnVehicleCollision();
    void addObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore);
    void removeObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore);
    /// Ignores (true) or restores contact between the collider and every solid collider of the vehicle.
    void ignoreCollisionWithSolidVehicleColliderList(Ref<engine::Collider> colliderToIgnore, bool state);
    /// The same against the loose pieces of the wreck.
    void ignoreCollisionWithVehicleColliderList(const List<Ref<engine::Collider>>& collidersToIgnore, bool state);
    void ignoreCollisionWithVehicleColliderList(Ref<engine::Collider> colliderToIgnore, bool state);
    void setVehiceColliderWithMeshListLayer(const std::string& layerName);
    void setVehiceColliderListLayer(const std::string& layerName);
    void setVehicleOriginalListLayer();
    /// Removes the vehicle at once, without the destruction sequence.
    void destroyVehicleAtOnce();
    /// Starts the countdown, or cancels a running one.
    void activateSelfDestruction();
    /// Starts the self destruction after the delay, without the warning beep or the passengers getting off.
    void activateSelfDestructionOnVehicleExternally(float newSelfDestructDelayTime);
    void inputSelfDestruct();
    void useJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    void callEventOnDestroyed();

    // Assembly, run when a vehicle template is built
    /// Fills every part list of the vehicle, its damage receivers, input and weapons.
    void setVehicleParts();
    void setVehicleDamageReceivers();
    /// The editor's button for the receivers alone.
    void updateVehicleDamageReceivers();
    /// Rebuilds the weak spot list from the vehicle's damage receivers.
    void getAllDamageReceivers();
    void setColliderList();
    void setVehicleRendererParts();
    void setVehicleParticleSystemList();
    void setVehiclePartsInfoList();
    void setCustomVehiclePartsListToDestroy();
    void setColliderWithoutMeshesPartsToIgnore(const List<Ref<Transform>>& transforms);
    void setVehicleInput();
    void setVehicleWeaponsComponents();
    /// Takes the controller on this object and lets it find the vehicle's components.
    void getVehicleComponents();
    /// Names the vehicle and marks the scene changed.
    void setVehicleName(const std::string& newName);
    /// Lists the impact names of the scene's decal manager, creating the manager when there is none.
    void getImpactListInfo();
    void updateComponent() {}  ///< No editor here to mark the component changed for.

    // Passengers, driver and the operations of other areas
    /// A character used the vehicle: it gets on or off.
    void activateDevice() { addOrRemovePassengerToVehicle(); }
    void addOrRemovePassengerToVehicle();
    void setCurrentPassenger(Ref<SceneObject> passenger) { currentPassenger = passenger; }
    /// Records a seat change; `passengerOnDriverSeat` says whether the driver seat changed hands.
    void setPassengerState(bool passengerOnDriverSeat);
    void updatePassengersInVehicleCheckState();
    void setIgnoreSettingPassengerStateActiveState(bool state) { ignoreSettingPassengerStateActive = state; }
    float getCurrentSpeed();
    void startBrakeVehicleToStopCompletely();
    void endBrakeVehicleToStopCompletely();
    /// Gets the passenger on (true) or off where it stands, and sets the driven state to match.
    void manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger);
    /// AI takes the vehicle over, or hands it back.
    void activaAIVehicle();
    void setUsedByAIState(bool state);
    void changeVehicleState();
    void activateAutoBrakeOnGetOff();
    bool isVehicleOnGround();
    void passengerGettingOnOff();
    void ejectFromVehicleWithFreeFloatingMode();
    void inputEject();
    void inputEjectWithFreeFloatingMode();
    void callEventOnGetOn();
    void callEventOnGetOff();

    // Input actions of the vehicle
    void inputGetOffFromVehicle();
    void inputShowControlsMenu();
    void inputUnLockCursor();
    /// With the cursor free, the view turns only while the button is held.
    void inputHoldOrReleaseSecondaryButton(bool holdingButton);
    void inputJump();
    void inputHoldOrReleaseJump(bool holdingButton);
    void inputHoldOrReleaseTurbo(bool holdingButton);
    void inputSetTurnOnState();
    void inputHorn();
    void inputHoldOrReleaseBrake(bool holdingButton);
    void setUnlockCursorState(bool state);
    void disableUnlockedCursor();
    void callToFriends();
    void setNewMainCameraTransform(Ref<Transform> newTransform);
    void setNewPlayerCameraTransform(Ref<Transform> newTransform);
    void setUseForwardDirectionForCameraDirectionState(bool state);
    void setUseRightDirectionForCameraDirectionState(bool state);
    void setAddExtraRotationPausedState(bool state);

    /// Empty without seats or driver.
    Ref<SceneObject> getCurrentDriver();
    /// As many occupants as seats.
    bool isVehicleFull();
    /// Enables or disables the get-in collider, and marks interaction off to match.
    void setVehicleInteractionTriggerState(bool state);
    bool isInteractionDisabledOnVehicle() const { return interactionDisabledOnVehicle; }
    /// Every passenger gets off with the vehicle's eject force.
    void ejectFromVehicle();
    /// Hangs a character's engine camera on the vehicle's camera.
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    /// The audio source of the first of the vehicle's records with exactly that name, or null.
    Ref<engine::AudioSource> getAudioSourceElement(const std::string& name);
    /// An ammunition pickup, handed to the weapons.
    void getAmmo(const std::string& ammoName, int amount);
    /// The horn: its event, then the driver's friends are called.
    void activateHorn();
    Vec3 currentVehicleVelocity() const;
    bool isVehicleBeingDriven() const { return isBeingDriven; }
    float getVehicleRadius() const { return vehicleRadius; }
    const std::string& getVehicleName() const { return vehicleName; }
    bool showVehicleHUDActive() const { return showVehicleHUD; }
    Ref<IKDrivingSystem> getIKDrivingSystem() const { return IKDrivingManager; }
    Ref<vehicleCameraController> getVehicleCameraController() const { return vehicleCameraManager; }
    Ref<vehicleGravityControl> getVehicleGravityControl() const { return vehicleGravitymanager; }
    bool isVehicletAsChildOfParent() const { return vehicleSetAsChildOfParent; }
    void setVehicletAsChildOfParentState(bool state) { vehicleSetAsChildOfParent = state; }
    /// Hangs the vehicle and its camera rig on a moving parent; none takes them off it.
    void setVehicleAndCameraParent(Ref<Transform> newParent);
    /// The trigger relay: a character on a passenger layer that enters or leaves an intact vehicle's trigger is
    /// reported to the seats. The seats hand it colliders of their own too.
    void relayTrigger(engine::Collider& other, bool isEnter);

protected:
    /// A vehicle built from its template is put together here, once: its objects are all there, and nothing has
    /// used it yet.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override { relayTrigger(other, true); }
    void onTriggerExit(engine::Collider& other) override { relayTrigger(other, false); }

private:
    void regeneratePools();
    void addToPool(const std::string& poolName, float amount);
    float applyWeakSpot(float amount);
    void forgetVanishedProjectiles();
    void fireWeakSpotFunction(bool searched);
    Vec3 upOffsetPoint() const;
    void destroyVehicleSequence(Vec3 damagePosition);
    void breakIntoPiece(vehiclePartInfo& part, Vec3 damagePosition, float force, float radius, engine::ForceMode mode,
                        bool pushPiece, const List<Ref<engine::Collider>>& occupantColliders);
    void removeWreck();
    List<Ref<engine::Collider>> occupantColliders() const;
    Vec3 launchOffset() const;
    Vec3 currentNormalForSeats() const;
    Routine selfDestruction();
    Routine ignoreEjectedPassengersForAWhile();

    Routine damageOverTime(float delay, float duration, float amount, float rate, bool toDeath);

    RoutineHandle damageOverTimeCoroutine;
    RoutineHandle selfDestructionCoroutine;
    RoutineHandle passengerCollidersCoroutine;
    /// Set by the assembly; a copy of a live vehicle keeps its lists, remapped to the copy, and is not put together
    /// again, which would take the magazine in use for the magazine size.
    bool vehiclePartsAssembled = false;
};

}  // namespace Velmora
