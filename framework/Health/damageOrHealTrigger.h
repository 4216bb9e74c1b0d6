#pragma once

#include "framework/Framework.h"

namespace engine {
class Collider;
}

namespace Velmora {

/// A volume that looks after one visitor at a time, the player, a vehicle or an AI character: it heals, refuels or
/// recharges it, or hurts, drains or empties it, a step at each interval. One timer serves every resource, so the
/// first that acts starts it again, and a visitor that is full (or empty) is let go even if another resource is not.
class damageOrHealTrigger : public engine::Component {
public:
    // Who is looked after.
    bool useWithPlayer = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    List<std::string> tagToAffectList;  ///< Vehicles and AI characters need one of these tags.

    // What is done.
    bool addAmountEnabled = false;  ///< Heal, refuel, recharge.
    bool removeAmountEnabled = false;  ///< Hurt, drain.
    bool canHeal = false;
    float healRate = 0;  ///< Seconds between steps; also of the damage.
    float healtAmount = 0;  ///< Per step; also the damage.
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;  ///< -1 for none.
    int damageTypeID = -1;  ///< -1 for none.
    bool applyValueAtOnce = false;  ///< The visitor's whole value: the maximum to give, the current to take.

    // While it runs.
    Ref<SceneObject> player;  ///< The last player that came in.
    Ref<SceneObject> objectWithHealth;  ///< The one visitor looked after.
    bool objectInside = false;
    float lastTime = 0;
    float valueToAdd = 0;

    void changeTriggerState(bool inside, Ref<SceneObject> obj, float time);

protected:
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool isAcceptedVehicleOrCharacter(const SceneObject& visitor) const;
    void release();
    bool due(float rate) const;
    /// False when the visitor was let go.
    bool giveStep();
    bool takeStep();
};

}  // namespace Velmora
