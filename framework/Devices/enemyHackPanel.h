#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The panel through which a player hacks an AI turret: its events pass the start of a hack and its result on, in a
/// scene to the turret's hack operations, and a turret that was hacked has it slide its terminal away.
class enemyHackPanel : public engine::Component {
public:
    CallbackList<> startHackFunction;
    CallbackList<> correctHackedlyFunction;
    CallbackList<> incorrectlyHackedFunction;

    /// Closes the hack terminal a second later.
    void disablePanelHack();
};

}  // namespace Velmora
