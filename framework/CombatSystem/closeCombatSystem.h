#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Unarmed combat of a character: combos and the damage triggers of its hands and feet.
class closeCombatSystem : public engine::Component {
public:
    void enableOrDisableTriggers(bool state);
};

}  // namespace Velmora
