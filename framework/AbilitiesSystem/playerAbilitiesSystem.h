#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The abilities of a character.
class playerAbilitiesSystem : public engine::Component {
public:
    void setCurrentAbilityByName(const std::string& abilityName);
    void enableOrDisableAbilityGroupByName(const List<std::string>& names, bool state);
};

}  // namespace Velmora
