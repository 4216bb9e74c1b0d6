#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The slots of a character's ability wheel.
class playerAbilitiesUISystem : public engine::Component {
public:
    /// Selects the slot of that ability.
    void selectAbilityByName(const std::string& abilityName);
};

}  // namespace Velmora
