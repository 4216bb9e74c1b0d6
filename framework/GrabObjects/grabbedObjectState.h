#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The state of an object that a character can grab: who holds it now.
class grabbedObjectState : public engine::Component {
public:
    Ref<SceneObject> currentHolder;  ///< The character holding it; unset when nobody does.
};

}  // namespace Velmora
