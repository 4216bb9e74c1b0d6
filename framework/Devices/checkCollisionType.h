#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Relays the collisions and trigger contacts of its object to event lists and messages.
class checkCollisionType : public engine::Component {
public:
    /// Reports a contact of that object as an entering (or leaving) trigger contact.
    void checkTriggerWithGameObject(Ref<SceneObject> objectToCheck, bool isEnter);
};

}  // namespace Velmora
