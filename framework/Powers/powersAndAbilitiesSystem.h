#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The general powers of a character, switched on by name.
class powersAndAbilitiesSystem : public engine::Component {
public:
    void enableGeneralPower(const std::string& powerName);
};

}  // namespace Velmora
