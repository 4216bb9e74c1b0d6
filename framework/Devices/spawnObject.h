#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Creates objects from a template on request.
class spawnObject : public engine::Component {
public:
    Ref<SceneObject> lastObjectSpawned;  ///< What it created last.
};

}  // namespace Velmora
