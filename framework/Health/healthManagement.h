#pragma once

#include "framework/Framework.h"
#include "framework/Health/weakSpot.h"

namespace Velmora {

class vehicleHUDManager;

/// The base of every damage receiver. Whoever affects an object (the dispatcher, projectiles, area effects, AI
/// perception) fetches the one on the object it hit and calls it, without knowing what kind of receiver it found.
///
/// The base itself answers as an object without health that is not dead, not a character and has no weak spots, and
/// it ignores every effect: health -1, decal index -1 and the point (-1, -1, -1) mean that no receiver answered.
/// Implementations keep the order of these operations.
class healthManagement : public engine::Component {
public:
    // The receiver's own small health pool. It empties once and never refills.
    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;  ///< Kill the owner through the kill without arguments.
    bool removeComponentOnEmptyHealth = false;
    bool ignoreUseHealthAmountOnSpot = false;  ///< Switches the pool off without losing its settings.
    CallbackList<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;

    virtual void setDamageWithHealthManagement(float /*damageAmount*/, Vec3 /*fromDirection*/, Vec3 /*damagePos*/,
                                               Ref<SceneObject> /*attacker*/, Ref<SceneObject> /*projectile*/,
                                               bool /*damageConstant*/, bool /*searchClosestWeakSpot*/,
                                               bool /*ignoreShield*/, bool /*ignoreDamageInScreen*/,
                                               bool /*damageCanBeBlocked*/,
                                               bool /*canActivateReactionSystemTemporally*/, int /*damageReactionID*/,
                                               int /*damageTypeID*/) {}
    virtual float getCurrentHealthAmount() { return -1; }
    virtual bool isUseShieldActive() { return false; }
    virtual float getCurrentShieldAmount() { return 0; }
    virtual bool checkIfDeadWithHealthManagement() { return false; }
    virtual bool checkIfMaxHealthWithHealthManagement() { return false; }
    virtual void setDamageTargetOverTimeStateWithHealthManagement(
        float /*damageOverTimeDelay*/, float /*damageOverTimeDuration*/, float /*damageOverTimeAmount*/,
        float /*damageOverTimeRate*/, bool /*damageOverTimeToDeath*/, int /*damageTypeID*/) {}
    virtual void removeDamagetTargetOverTimeStateWithHealthManagement() {}
    virtual void sedateCharacterithHealthManagement(Vec3 /*position*/, float /*sedateDelay*/,
                                                    bool /*useWeakSpotToReduceDelay*/,
                                                    bool /*sedateUntilReceiveDamage*/, float /*sedateDuration*/) {}
    virtual void setHealWithHealthManagement(float /*healAmount*/) {}
    virtual void setShieldWithHealthManagement(float /*shieldAmount*/) {}
    virtual float getCurrentHealthAmountWithHealthManagement() { return 0; }
    virtual float getMaxHealthAmountWithHealthManagement() { return 0; }
    virtual float getAuxHealthAmountWithHealthManagement() { return 0; }
    virtual void addAuxHealthAmountWithHealthManagement(float /*amount*/) {}
    virtual float getHealthAmountToPickWithHealthManagement(float /*amount*/) { return 0; }
    virtual void killCharacterWithHealthManagement(Ref<SceneObject> /*projectile*/, Vec3 /*direction*/,
                                                   Vec3 /*position*/, Ref<SceneObject> /*attacker*/,
                                                   bool /*damageConstant*/) {}
    virtual void killCharacterWithHealthManagement() {}
    virtual Ref<Transform> getPlaceToShootWithHealthManagement() { return nullptr; }
    virtual Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() { return nullptr; }
    virtual bool isCharacterWithHealthManagement() { return false; }
    virtual bool isVehicleWithHealthManagement() { return false; }
    /// Null when the receiver has no weak spots to offer.
    virtual const List<weakSpot>* getCharacterWeakSpotListWithHealthManagement() { return nullptr; }
    virtual bool isCharacterInRagdollState() { return false; }
    virtual Ref<Transform> getCharacterRootMotionTransform() { return nullptr; }
    virtual Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() { return nullptr; }
    virtual void setFuelWithHealthManagement(float /*fuelAmount*/) {}
    virtual void removeFuelWithHealthManagement(float /*fuelAmount*/) {}
    virtual float getCurrentFuelAmountWithHealthManagement() { return 0; }
    virtual bool checkIfMaxFuelWithHealthManagement() { return false; }
    virtual Ref<SceneObject> getCharacterWithHealthManagement() { return nullptr; }
    virtual Ref<SceneObject> getVehicleWithHealthManagement() { return nullptr; }
    virtual Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() { return nullptr; }
    virtual Ref<SceneObject> getVehicleDriverWithHealthManagement() { return nullptr; }
    virtual bool isVehicleBeingDrivenWithHealthManagement() { return false; }
    virtual bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Ref<engine::Collider> /*surfaceFound*/) {
        return false;
    }
    virtual bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> /*transformToCheck*/) {
        return false;
    }
    virtual void setEnergyWithHealthManagement(float /*energyAmount*/) {}
    virtual void removeEnergyWithHealthManagement(float /*energyAmount*/) {}
    virtual float getCurrentEnergyAmountWithHealthManagement() { return 0; }
    virtual bool checkIfMaxEnergyWithHealthManagement() { return false; }
    virtual int getDecalImpactIndexWithHealthManagement() { return -1; }
    virtual void changePlaceToShootPosition(bool /*state*/) {}
    virtual void setPlaceToShootPositionOffset(float /*newValue*/) {}
    virtual bool isDead() { return false; }
    virtual void setBlockDamageActiveState(bool /*state*/) {}
    virtual void setBlockDamageProtectionAmount(float /*newValue*/) {}
    virtual void setBlockDamageRangleAngleState(bool /*useMaxBlockRangeAngleValue*/,
                                                float /*maxBlockRangeAngleValue*/) {}
    virtual void setHitReactionBlockIDValue(int /*newBlockID*/) {}
    virtual void updateSliderOffset(float /*value*/) {}
    virtual void updateOriginalSliderOffset() {}
    virtual void setIgnoreParryActiveState(bool /*state*/) {}
    virtual bool characterHasWeakSpotListWithHealthManagement() { return false; }
    virtual bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vec3 /*collisionPosition*/, const List<std::string>& /*weakSpotNameList*/, float /*maxDistanceToWeakSpot*/) {
        return false;
    }
    virtual Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(
        Vec3 /*positionToCheck*/, const List<std::string>& /*weakListNameToCheck*/, bool /*checkWeakListName*/,
        float /*maxDistanceToBodyPart*/) {
        return {-1, -1, -1};
    }
    /// Charges the spot pool; part receivers call it after the damage has gone to their owner.
    virtual void checkHealthAmountOnSpot(float damageAmount);
    virtual void setUseHealthAmountOnSpotState(bool state) { useHealthAmountOnSpot = state; }
    virtual void setIgnoreUseHealthAmountOnSpot(bool state) { ignoreUseHealthAmountOnSpot = state; }
};

}  // namespace Velmora
