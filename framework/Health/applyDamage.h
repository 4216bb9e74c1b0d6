#pragma once

#include "framework/Framework.h"

namespace Velmora {

class healthManagement;

/// The one entry for any effect on an object that was hit: it finds the object's damage receiver and calls it.
class applyDamage {
public:
    /// The first damage receiver on the object itself, or null.
    static Ref<healthManagement> getHealthManagement(Ref<SceneObject> objectToCheck);
    /// Whether the object's damage receiver lists the transform as a weak spot; false without a receiver.
    static bool checkIfWeakSpotListContainsTransform(Ref<SceneObject> object, Ref<Transform> transform);
    /// A target died: every player locked on to it, its aim point or one of its weak spots lets go.
    static void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);
};

}  // namespace Velmora
