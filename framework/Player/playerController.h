#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Moves a framework character: the player, or a two-legged NPC. Other areas set its state flags.
class playerController : public engine::Component {
public:
    int playerID = 0;  ///< The player number that input reads: the number of its pad, 0 for keyboard only.
    bool usedByAI = false;
    bool isDead = false;
    bool driving = false;
    bool playerMenuActive = false;
    bool usingSubMenu = false;
    bool usingDevice = false;
    bool gamePaused = false;

    /// Using a device or a sub-menu, or with its menu open.
    bool playerIsBusy() const { return usingDevice || usingSubMenu || playerMenuActive; }
    /// Whether the character's damage receiver reports it dead.
    bool checkIfPlayerDeadFromHealthComponent();
};

}  // namespace Velmora
