#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

/// Sends the friend against the character that the player's camera is locked on, or else against the living enemy
/// nearest to the player among the objects with the tags of `tagToLocate`. A friend that cannot attack gets none.
class customOrderBehaviorToAttack : public customOrderBehavior {
public:
    List<std::string> tagToLocate;  ///< The tags of possible enemies.
    bool checkIfTargetOnLockOnViewEnabled = true;

    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;

private:
    static Ref<Transform> lockedOnCharacter(Ref<Transform> orderOwner);
    Ref<Transform> closestEnemyTo(Vec3 position) const;
};

}  // namespace Velmora
