#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Lets a character dash: a short burst along a direction, from input or from another component such as an AI's roll.
class dashSystem : public engine::Component {
public:
    // Built with the dash.
    /// Dashes along that direction when dashing is enabled and a dash may start now; otherwise nothing.
    void activateDashStateWithCustomDirection(Vec3 direction);
};

}  // namespace Velmora
