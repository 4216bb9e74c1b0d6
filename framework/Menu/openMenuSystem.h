#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Opens a named pause screen or player menu for a player from the level, and holds the player's pause input while
/// it is open.
class openMenuSystem : public engine::Component {
public:
    bool menuOpened = false;

    void openOrCloseMenu(bool state);
};

}  // namespace Velmora
