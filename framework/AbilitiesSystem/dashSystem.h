#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Lets a character dash: a short sprint in first person, an animated dash chosen by direction in third person.
/// The AI's combat brains roll with it in a direction of their own.
class dashSystem : public engine::Component {
public:
    bool dashEnabled = true;

    /// Dashes toward the direction (x the horizontal and y the vertical input; z is ignored) when dashing is allowed
    /// now; nothing while the component or dashing is off.
    void activateDashStateWithCustomDirection(Vec3 direction);
};

}  // namespace Velmora
