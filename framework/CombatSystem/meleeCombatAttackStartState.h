#pragma once

#include "framework/Framework.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;

/// Restarts the damage window of the attack in process, for an attack animation whose blow comes round again.
class meleeCombatAttackStartState : public engine::Component {
public:
    bool attackResetEnabled = true;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    /// Bound to an attack animation's event.
    void resetActivateDamageTriggerCoroutine();
};

}  // namespace Velmora
