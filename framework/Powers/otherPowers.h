#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The powers mode of a character.
class otherPowers : public engine::Component {
public:
    void setCurrentPowerByName(const std::string& powerName);
    void death(bool state);
    void setLastTimeFired();
};

}  // namespace Velmora
