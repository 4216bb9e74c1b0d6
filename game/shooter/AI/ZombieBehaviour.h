#pragma once

#include "game/Game.h"

namespace Brackwater {

class ZombieBehaviour : public engine::Component {
public:
    Event<Ref<Brackwater::CombatUnit>, Ref<Transform>> OnDiedEvent;  ///< The dead unit and its killer.
    Event<Ref<Brackwater::CombatUnit>, Ref<Brackwater::CombatUnit>, float>
        OnHealthEvent;  ///< The unit, its attacker and the damage.

    static Ref<ZombieBehaviour> GetZombieBehaviourRagdoll(Ref<Transform> hitRagdollTransform);
    void SetIsActiveTethrig(bool on);
    void SetIsImmortality(bool immortal);
    void SetIsGravityGunControl(bool held);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

private:
    bool isActive = false;
};

}  // namespace Brackwater
