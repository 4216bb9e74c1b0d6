#pragma once

namespace engine {
class Label;
}

#include "framework/Framework.h"

namespace Velmora {

/// Prints a player's movement axes into a text, for trying input out.
class showPlayerInputValues : public engine::Component {
public:
    Ref<engine::Label> inputText;
    Ref<playerInputManager> playerInput;

protected:
    void onUpdate() override;
};

}  // namespace Velmora
