#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The one entry for any effect on an object that was hit: it finds the object's damage receiver and calls it.
class applyDamage {
public:
    /// Whether the object's damage receiver lists the transform as a weak spot; false without a receiver.
    static bool checkIfWeakSpotListContainsTransform(Ref<SceneObject> object, Ref<Transform> transform);
};

}  // namespace Velmora
