#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player and control modes of a character.
class playerStatesManager : public engine::Component {
public:
    std::string currentPlayersModeName;  ///< Name of the current mode.
    const std::string& getCurrentPlayersModeName() const { return currentPlayersModeName; }
    void setPlayerModeByName(const std::string& modeName);
    /// Ends remote driving and the possession of another object.
    void disableVehicleDrivenRemotely();
    /// Puts weapons, aim, grab, scanner, gravity power and powers away, and goes back to the default control mode.
    void checkPlayerStates();
};

}  // namespace Velmora
