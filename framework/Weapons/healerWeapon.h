#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerWeaponSystem;

/// A beam that, while the fire input is held, works on the character or vehicle under the aim: in heal mode it
/// restores health, fuel and energy, paying from the magazine; in drain mode it takes them away, gathering
/// ammunition. One timer paces every step, and each step restarts it.
class healerWeapon : public engine::Component {
public:
    // Settings.
    LayerMask layer;  ///< What the search ray hits.
    bool canHeal = false;
    float healRate = 0;  ///< Seconds between heal steps.
    float healtAmount = 0;  ///< Health per heal step.
    bool canDamage = false;
    float damageRate = 0;  ///< Seconds between damage steps, in drain mode.
    float damageAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    bool canGatherHealth = false;  ///< Heal mode: the magazine pays; drain mode: the weapon collects ammunition.
    bool canGatherEnergy = false;
    bool canGatherFuel = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    bool healModeActive = false;  ///< Heal, or else drain.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    Ref<playerWeaponSystem> weaponManager;  ///< The weapon.

    // Run-time state.
    bool searchinTargets = false;  ///< The fire input is held.
    Ref<SceneObject> currentObjectToCheck;  ///< The last object under the ray.
    Ref<SceneObject> currentHealthElement;  ///< The target.
    bool targetFound = false;
    float lastTime = 0;  ///< Game time of the last step; shared by every step.
    Ref<Transform> mainCameraTransform;
    bool componentsInitialized = false;

    void downButtonAction();
    void upButtonAction();
    void changeMode();
    /// Takes a character or vehicle that the beam may work on as its target.
    void checkTarget(Ref<SceneObject> objectToCheck);
    /// Sets the target without any check.
    void changeTriggerState(bool inside, Ref<SceneObject> objectToCheck, float time);

protected:
    void onUpdate() override;

private:
    void forgetTarget();
    void searchTarget();
    void healTarget();
    void drainTarget();
    /// Pays from the magazine.
    void payAmmo(float amount);
    /// Collects as ammunition.
    void gatherAmmo(float amount);
};

}  // namespace Velmora
