#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora {

/// One collider part of a vehicle (a panel, a wheel, a turret head) that takes damage for it: whatever hits the part
/// reaches the vehicle's hub, scaled by the part's multiplier. Each receiver is also one of the hub's weak spots, and
/// may have a health of its own that kills the vehicle once spent. The hub wires its receivers when the vehicle is
/// put together.
class vehicleDamageReceiver : public healthManagement {
public:
    float damageMultiplier = 1;  ///< Damage through this part is multiplied by it.
    Ref<SceneObject> vehicle;  ///< The vehicle, the answer to the vehicle queries.
    Ref<vehicleHUDManager> hudManager;

    /// Wires the receiver to its vehicle and hub.
    void setVehicle(Ref<SceneObject> vehicleGameObject, Ref<vehicleHUDManager> currentVehicleHUDManager);

    // Direct forms of the hub's operations.
    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool damageCanBeBlocked);
    void setHeal(float amount);
    float getMaxHealthAmount();
    float getAuxHealthAmount();
    void addAuxHealthAmount(float amount);
    float getCurrentFuelAmount();
    float getMaxFuelAmount();
    void getFuel(float amount);
    void removeFuel(float amount);
    void destroyVehicle();
    int getDecalImpactIndex();
    void getEnergy(float amount);
    void removeEnergy(float amount);
    float getCurrentEnergyAmount();
    float getMaxEnergyAmount();
    float getAuxEnergyAmount();
    void addAuxEnergyAmount(float amount);
    bool isVehicleDestroyed();
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath,
                                      int damageTypeID);
    void removeDamagetTargetOverTimeState();
    Ref<vehicleHUDManager> getHUDManager() const { return hudManager; }
    /// Makes the physics ignore, or stop ignoring, the collider against the vehicle's solid colliders.
    void ignoreCollisionWithSolidVehicleColliderList(Ref<engine::Collider> colliderToIgnore, bool state);

    // The damage receiver operations. The shield, driven and own-surface queries keep the base's answers: ask the
    // hub, through `getVehicleHUDManagerWithHealthManagement`, for those.
    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override;
    float getCurrentHealthAmountWithHealthManagement() override { return getCurrentHealthAmount(); }
    bool checkIfDeadWithHealthManagement() override;
    bool checkIfMaxHealthWithHealthManagement() override;
    void setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay, float damageOverTimeDuration,
                                                          float damageOverTimeAmount, float damageOverTimeRate,
                                                          bool damageOverTimeToDeath, int damageTypeID) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { removeDamagetTargetOverTimeState(); }
    void setHealWithHealthManagement(float healAmount) override { setHeal(healAmount); }
    float getMaxHealthAmountWithHealthManagement() override { return getMaxHealthAmount(); }
    float getAuxHealthAmountWithHealthManagement() override { return getAuxHealthAmount(); }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    void killCharacterWithHealthManagement(Ref<SceneObject>, Vec3, Vec3, Ref<SceneObject>, bool) override {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() override;
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override;
    bool isVehicleWithHealthManagement() override;
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return vehicle; }
    Ref<SceneObject> getVehicleWithHealthManagement() override { return vehicle; }
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() override { return getCurrentFuelAmount(); }
    bool checkIfMaxFuelWithHealthManagement() override;
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() override { return hudManager; }
    Ref<SceneObject> getVehicleDriverWithHealthManagement() override;
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() override { return getCurrentEnergyAmount(); }
    bool checkIfMaxEnergyWithHealthManagement() override;
    int getDecalImpactIndexWithHealthManagement() override { return getDecalImpactIndex(); }
};

}  // namespace Velmora
