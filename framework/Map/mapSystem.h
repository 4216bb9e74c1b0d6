#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The map of a player.
class mapSystem : public engine::Component {
public:
    void setCompassEnabledStateAndUpdateState(bool state);
    /// With a map creator in the scene, takes its floors and buildings anew.
    void searchBuildingList();
};

}  // namespace Velmora
