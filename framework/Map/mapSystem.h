#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The map of a player.
class mapSystem : public engine::Component {
public:
    Ref<SceneObject> player;  ///< Whose marker the map follows: the character, or the vehicle it drives from afar.

    void setCompassEnabledStateAndUpdateState(bool state);
    /// With a map creator in the scene, takes its floors and buildings anew.
    void searchBuildingList();
    /// Shows the map window when the mini-map is in use, or hides it; the compass follows.
    void enableOrDisableMiniMap(bool state);
};

}  // namespace Velmora
