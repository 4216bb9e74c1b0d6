#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The slicing operations that weapons and projectiles share.
class sliceSystemUtils {
public:
    /// A cut that a projectile asks for: name only what differs from these.
    struct projectileSlice {
        Vec3 slicePosition;
        Quat sliceRotation;
        float minDelayToSliceSameObject = 0.1f;  ///< Seconds before the same surface can be cut again.
        Vec3 sliceUpDirection;
        Vec3 sliceRightDirection;
        Vec3 sliceForwardDirection;
        float forceToApplyToCutPart = 10;
        LayerMask targetToDamageLayer;
        bool randomSliceDirection = false;
        bool showSliceGizmo = false;
        bool activateRigidbodiesOnNewObjects = true;
    };

    /// Cuts the object's sliceable surface, or the body part of a living character nearest to the cut.
    static void processObjectToSlice(Ref<SceneObject> objectToCheck, Ref<engine::Collider> objectCollider,
                                     const projectileSlice& slice);
};

}  // namespace Velmora
