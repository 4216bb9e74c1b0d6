#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora {

class IKDrivingSystem;
class vehicleCameraController;

/// The hub on every vehicle: its health, energy ("boost"), fuel and passengers.
class vehicleHUDManager : public healthManagement {
public:
    /// One part of the vehicle that takes damage, as the scanner marks it.
    struct damageReceiverInfo {
        Ref<Transform> spotTransform;
        float damageMultiplier = 0;
        bool killedWithOneShoot = false;
    };
    struct advancedSettingsClass {
        List<damageReceiverInfo> damageReceiverList;
    };

    std::string vehicleName;
    float healthAmount = 0;  ///< The current health.
    advancedSettingsClass advancedSettings;
    Ref<SceneObject> currentPassenger;  ///< The character entering or using the vehicle; set before the use messages.
    float vehicleRadius = 0;  ///< Metres.
    bool destroyed = false;
    Ref<vehicleCameraController> vehicleCameraManager;
    float maxBoostAmount = 0;  ///< The most energy.
    float auxPowerAmount = 0;  ///< Energy that pickups have promised.
    float maxFuelAmount = 0;
    float auxFuelAmount = 0;  ///< Fuel that pickups have promised.
    bool isBeingDriven = false;
    Ref<IKDrivingSystem> IKDrivingManager;  ///< The seats.
    /// The vehicle's solid colliders, gathered when the vehicle is put together and stored with it.
    List<Ref<engine::Collider>> colliderParts;

    bool isVehicleWithHealthManagement() override { return true; }
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() override { return Ref(*this); }
    float getCurrentHealthAmount() override { return healthAmount; }
    bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Ref<engine::Collider> surfaceFound) override {
        return checkIfDetectSurfaceBelongToVehicle(surfaceFound);
    }

    /// Whether the collider is one of the vehicle's solid parts, so that a ray that hits it sees the vehicle.
    bool checkIfDetectSurfaceBelongToVehicle(Ref<engine::Collider> surfaceFound) const;

    /// Enables or disables the get-in collider, and marks interaction off to match.
    void setVehicleInteractionTriggerState(bool state);
    /// Every passenger gets off with the vehicle's eject force.
    void ejectFromVehicle();
    /// Starts the self destruction after the delay, without the warning beep or the passengers getting off.
    void activateSelfDestructionOnVehicleExternally(float delay);
    void setNewVehicleGravityForce(float newValue);
    void setOriginalGravityForce();
    /// Multiplies the body's current velocity once.
    void setReducedVehicleSpeed(float multiplier);
    /// Damages the vehicle by all of its health, so that it is destroyed through the damage pipeline.
    void destroyVehicle();
    /// Whether the driver may turn the engine on or off now.
    bool canSetTurnOnState();

    /// Hangs a character's engine camera on the vehicle's camera.
    void setPlayerCameraParentAndPosition(Ref<Transform> cameraTransform, Ref<playerCamera> camera);
    /// Empty without seats or driver.
    Ref<SceneObject> getCurrentDriver();
    /// As many occupants as seats.
    bool isVehicleFull();
    /// The collider by which the vehicle is detected as a whole.
    Ref<engine::Collider> getVehicleCollider();
    /// The audio source of the first of the vehicle's records with exactly that name, or null.
    Ref<engine::AudioSource> getAudioSourceElement(const std::string& name);

    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
};

}  // namespace Velmora
