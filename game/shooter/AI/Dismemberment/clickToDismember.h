#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Cuts off the limb that is clicked or tapped.
class clickToDismember : public engine::Component {
public:
    LayerMask layerM;

protected:
    void onUpdate() override;
};

}  // namespace Brackwater
