#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player and control modes of a character.
class playerStatesManager : public engine::Component {
public:
    void setPlayerModeByName(const std::string& modeName);
};

}  // namespace Velmora
