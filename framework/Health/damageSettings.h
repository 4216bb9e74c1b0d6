#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// One hit, as C++ code hands it to `applyDamage::checkHealth` and `checkCanBeDamaged`: name only what differs from a
/// plain blow, which may be blocked, finds the nearest weak spot, shows its number and asks for no particular reaction.
struct damageSettings {
    Ref<SceneObject>
        projectile;  ///< What struck: a shot, a blade, a trigger. It hurts a character once, whatever parts it touches.
    float damageAmount = 0;
    Vec3 direction;  ///< The way that the blow travels, in world space.
    Vec3 position;  ///< Where it lands, in world space.
    Ref<SceneObject> projectileOwner;  ///< The attacker.
    bool damageConstant = false;  ///< The projectile hurts on every touch, not once.
    bool searchClosestWeakSpot = true;  ///< Weak spots near the position take the blow.
    bool ignoreShield = false;  ///< The blow passes a shield by.
    bool ignoreDamageInScreen = false;  ///< No number shows on the screen.
    bool damageCanBeBlocked = true;  ///< A block can stop it or soften it.
    bool canActivateReactionSystemTemporally =
        false;  ///< Without a reaction ID, the temporary hit reactions may answer.
    int damageReactionID = -1;  ///< The hit reaction to play; -1 for the usual one.
    int damageTypeID = -1;  ///< The damage type, for resistances; -1 for none.
};

}  // namespace Velmora
