#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Carries a character to a point: travelling there with a wider view, or in one jump.
class playerTeleportSystem : public engine::Component {
public:
    bool teleportInProcess = false;

    // Built with the teleport ability.
    /// Stops a running teleport and starts moving `objectToMove` to the position with these options.
    void teleportPlayer(Ref<Transform> objectToMove, Vec3 teleportPosition, bool checkPositionAngle, bool changeFov,
                        float newFovValue, float fovChangeSpeed, float teleportSpeed, bool rotatePlayerTowardPosition,
                        bool teleportInstantlyToPositionValue, bool useActionSystemOnTeleportValue,
                        bool useSmoothCameraFollowStateOnTeleportValue, float smoothCameraFollowDurationValue,
                        float teleportDistanceOffsetValue);
    /// While a teleport runs, stops it and applies its end state.
    void resumeIfTeleportActive();
};

}  // namespace Velmora
