#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The map of a player.
class mapSystem : public engine::Component {
public:
    void setCompassEnabledStateAndUpdateState(bool state);
};

}  // namespace Velmora
