#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Makes copies of templates as children of its object, for events to call.
class ObjectSpawnController : public engine::Component {
public:
    /// The copy keeps the template's local pose, now relative to this object.
    void Instantiate(Ref<SceneObject> original);
};

}  // namespace Fundamentals
