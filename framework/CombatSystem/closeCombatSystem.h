#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Unarmed combat of a character: combos and the damage triggers of its hands and feet.
class closeCombatSystem : public engine::Component {
public:
    void enableOrDisableTriggers(bool state);
    int combatTypeID = 0;  ///< The current unarmed combat type; 0 is the regular one.
    /// Moves every limb's hit trigger under that parent while an alternative body is used.
    void setNewParentForDamageTriggers(Ref<Transform> newParent);
    void setOriginalParentForDamageTriggers();
};

}  // namespace Velmora
