#pragma once

#include "game/Game.h"

namespace engine {
class SphereCollider;
}

namespace Brackwater {

/// A trigger below an `ObjectHealth` that destroys it when somebody comes near. The wreck does the blasting.
class MineTrigger : public engine::Component {
public:
    float radiusActivation = 5;  ///< Given to the object's sphere collider.
    bool isPlayerExplode = false;
    bool isFriendExplode = false;  ///< Friend and enemy as the mine's `CombatUnit` sees them.
    bool isEnemyExplode = true;

    /// Sets the mine off.
    void OnDead();

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& visitor) override;

private:
    bool isSetOffBy(Ref<ZombieBehaviour> npc) const;

    Ref<engine::SphereCollider> mySphereCollider;
    Ref<ObjectHealth> myObjectHealth;
    Ref<CombatUnit> myCombatUnit;
};

}  // namespace Brackwater
