#pragma once

#include "game/shooter/Health/ObjectHealthSetting.h"

namespace Brackwater {

class VehicleHealthBar;

/// The hit points of a destructible object or a vehicle. Shortly after the last one is gone, a wreck takes its place.
/// The wreck only blasts and cleans itself up if the object has a `MeshCollider`.
class ObjectHealth : public engine::Component {
public:
    float health = 100;
    float armorFactor = 1;  ///< Multiplies the damage: lower is tougher.
    Shared<ObjectHealthSetting> healthSetting = std::make_shared<ObjectHealthSetting>();
    Ref<VehicleHealthBar> vehicleHealthBar;  ///< Optional.

    static inline Event<Ref<ObjectHealth>> OnDeadVehicleEvent;
    /// Once, with the object's unit, which may be unset.
    Event<Ref<CombatUnit>> OnDiedEvent;
    /// The object's unit and the hit points lost.
    Event<Ref<CombatUnit>, float> OnHealthEvent;

    /// Damages the health at or above `targetTransform`. False when there is none. `by` names whoever dealt the
    /// damage, as the player's death screen would ("a big mutant", "your own shot"): a barrel that this sets going
    /// blames its blast on them.
    static bool OnHealth(Ref<Transform> targetTransform, float damage, std::string_view by = {});

    float Health() const { return health; }
    /// The health that it was made with, which its bars count as whole.
    float FullHealth() const { return fullHealth; }
    /// Ignored while the object is immortal.
    void SetHealth(float value);
    float ArmorFactorOnly() const { return armorFactor; }
    /// For projectiles, which multiply by it before `OnHealth`: `armorFactor` counts twice against them.
    float ArmorFactor() const { return armorFactor * healthSetting->armorLifeTime; }
    bool IsImmortality() const { return isImmortality; }
    void SetIsImmortality(bool immortal);

    /// Replaces the object by its wreck now, whatever its health. Only the first call does anything.
    void OnDead();

protected:
    void onCreate() override;

private:
    /// The player, while driving this vehicle: a driver rides below it.
    Ref<PlayerBehaviour> driver() const;
    void leaveWreck(Ref<PlayerBehaviour> thrownClear);
    /// Writes the health as `SetHealth` does, lowered by whoever `by` names, or by nobody named when it is empty.
    void harm(float value, std::string_view by);

    Ref<CombatUnit> combatUnit;
    float fullHealth = 100;
    bool isImmortality = false;
    Ref<SceneObject> deadObj;
    bool hasDied = false;
    std::string lastHarmedBy;  ///< Whoever dealt the damage last; empty when nobody was named.
};

}  // namespace Brackwater
