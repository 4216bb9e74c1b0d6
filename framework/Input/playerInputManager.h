#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The input of one player: its action groups, axes and touch controls.
class playerInputManager : public engine::Component {
public:
    void setPlayerInputActionState(bool playerInputActionState, const std::string& multiAxesInputName,
                                   const std::string& axesInputName);
};

}  // namespace Velmora
