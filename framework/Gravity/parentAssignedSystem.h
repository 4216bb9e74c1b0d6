#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Names the object that acts as this object's parent, for what sticks to it: a platform's moving part, say.
class parentAssignedSystem : public engine::Component {
public:
    Ref<SceneObject> parentGameObject;  ///< This object itself when none is set.

    /// The object that what stands on this one follows: this object when none is set, remembered from then on.
    Ref<SceneObject> getAssignedParent();
    /// Null when there is none.
    Ref<Transform> getAssignedParentTransform();
};

}  // namespace Velmora
