#pragma once

#include "framework/Health/applyEffectOnArea.h"

namespace Velmora {

/// An area that hurts what is inside it, once on entry or at its rate, and forgets what dies. It may leave damage
/// over time on what walks out.
class applyDamageOnArea : public applyEffectOnArea {
public:
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;  ///< -1 for none.
    int damageTypeID = -1;  ///< -1 for none.

    // Damage over time on leaving, with `applyEffectOnExit`.
    bool damageObjectOverTimeOnExit = false;
    float damageOverTimeOnExitAmount = 0;
    float damageOverTimeOnExitDuration = 0;  ///< Seconds.
    float damageOverTimeOnExitRate = 0;  ///< Seconds between ticks.
    bool damageOverTimeOnExitUntilDeath = false;

    Ref<SceneObject> attackerGameObject;  ///< Whom the damage is from; the area itself when none is set.
    bool attackerAssigned = false;

    void applyEffect(Ref<SceneObject> objectToAffect) override;
    void checkApplyEffectOnExit(Ref<SceneObject> objectToAffect) override;
};

}  // namespace Velmora
