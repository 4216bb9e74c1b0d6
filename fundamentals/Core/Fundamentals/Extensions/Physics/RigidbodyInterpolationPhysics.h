#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

class ManagerSimulationPhysics;

/// Shows its object between the poses of the last two physics steps, so that it moves evenly at any frame rate.
/// It needs a `ManagerSimulationPhysics` in the scene. Poses are local, relative to the parent.
class RigidbodyInterpolationPhysics : public engine::Component {
public:
    bool InterpolatePosition = true;
    bool InterpolateRotation = false;

    /// Both poses become the present one: after a teleport, so that no blend from the old place is shown.
    void ResetTransform();
    /// Puts the latest physics pose back.
    void RevertTransform();
    /// The latest physics pose becomes the previous one, and the present pose the latest.
    void UpdateTransform();
    /// Places the object the part `lerp` of the way from the previous to the latest pose.
    void Interpolate(float lerp);

protected:
    void onStart() override;
    void onParentChanged() override;
    void onDestroy() override;

private:
    Vec3 currentLocalPosition;
    Vec3 previousLocalPosition;
    Quat currentLocalRotation;
    Quat previousLocalRotation;
    Ref<ManagerSimulationPhysics> manager;  ///< The one that it joined.
};

}  // namespace Fundamentals
