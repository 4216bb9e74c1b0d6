#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

/// On an object that is not a character but deals damage: a projectile that hits it hands over its owner, and the
/// scene wires the event to whatever needs to know who is behind the damage.
class externalDamageProperties : public engine::Component {
public:
    eventParameters::eventToCallWithGameObject eventToSetDamageOwner;
    Ref<SceneObject> currentDamageOwner;

    void setDamageOwner(Ref<SceneObject> newOwner) {
        currentDamageOwner = newOwner;
        eventToSetDamageOwner(newOwner);
    }
};

}  // namespace Velmora
