#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Copies the position of another object each physics step.
class followObjectPositionSystem : public engine::Component {
public:
    Ref<Transform> objectToFollow;  ///< Must be set before the first frame.

protected:
    void onPhysicsStep() override;
};

}  // namespace Velmora
