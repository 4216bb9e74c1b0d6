#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A pickup in the world, of one of several kinds.
class pickUpObject : public engine::Component {
public:
    /// Prepares the pickup.
    void getComponents();
    /// As if the character had entered its trigger.
    void checkTriggerInfoByGameObject(Ref<SceneObject> character);
};

}  // namespace Velmora
