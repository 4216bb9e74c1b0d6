#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Destroys objects for events to call, at the end of the frame.
class ObjectDestroyController : public engine::Component {
public:
    /// An object, or a single component.
    void Destroy(Ref<engine::SceneNode> target);
    void DestroyChildren();
};

}  // namespace Fundamentals
