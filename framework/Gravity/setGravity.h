#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A zone that changes the gravity of what enters it.
class setGravity : public engine::Component {
public:
    void checkTriggerType(Ref<engine::Collider> collider, bool isEnter);
};

}  // namespace Velmora
